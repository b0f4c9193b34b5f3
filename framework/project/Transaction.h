#pragma once

// A change to the project, run by Host::makeTransaction as one undoable host
// command (or directly, when nested in another transaction).

#include "foundation/String.h"

#include <cstdint>
#include <memory>

namespace orvanta {

class EditManager;

/// The base of every transaction. Made on the stack by its user, handed to
/// Host::makeTransaction once, destroyed by its user.
class Transaction {
public:
    /// A transaction named name (the undo step's text and the log's).
    explicit Transaction(const String& name);
    /// Destroys the edit manager and the name.
    virtual ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// Stores the number makeTransaction gives the outermost transaction.
    virtual void setNumber(std::uint32_t number);
    /// Answers whether the transaction has something to do (true in the base).
    virtual bool canStart();
    /// Does the work; answers 0 for success, else an error code.
    virtual std::int32_t run() = 0;
    /// Told whether the transaction succeeded (does nothing in the base).
    virtual void finished(bool success);

    /// Answers the name.
    const String& getName() const { return name; }
    /// Answers the number: 0 unless it ran as the outermost transaction.
    std::uint32_t getNumber() const { return number; }
    /// Answers the edit manager through which run prepares elements.
    EditManager& getEditManager() { return *editManager; }

private:
    String name;
    std::uint32_t number = 0;
    std::unique_ptr<EditManager> editManager;
};

}  // namespace orvanta
