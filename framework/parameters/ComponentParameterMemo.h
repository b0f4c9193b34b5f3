#pragma once

// The parameter part of an element or source built on a library part: the
// parameter list with the part's default sizes A and B (1.0 until read), the
// size parameters "A", "B" and "ZZYZX", and re-reading the part's defaults
// when the owner switches to another part. The owner answers its library
// part (getComponentLink) and loads the part (loadPart).

#include "parameters/ParameterLink.h"
#include "parameters/ParameterMemo.h"
#include "elements/ComponentLink.h"

#include <vector>

namespace API {
struct ParameterEditTarget;
}

namespace orvanta {

class MemoStore;

/// A parameter memo with the library part's default sizes.
class ComponentParameterMemo : public ParameterMemo {
public:
    /// Default sizes 1.0, defaults not loaded, an empty list not loaded.
    ComponentParameterMemo() = default;
    /// Copies the list, the sizes and the defaults-loaded flag.
    ComponentParameterMemo(const ComponentParameterMemo& other) = default;
    ComponentParameterMemo& operator=(const ComponentParameterMemo& other) = default;
    ~ComponentParameterMemo() override;

    /// Answers the owner's library part.
    virtual ComponentLink getComponentLink() const = 0;
    /// Stores the owner as the host's default of its type; the base does
    /// nothing and answers false.
    virtual bool storeOwnerAsDefault() { return false; }
    /// Fills the zero-filled element reference of a parameter edit; an owner
    /// that is not a placed element sets useDefault. The base names nothing
    /// and sets useDefault.
    virtual void fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const;

    /// Answers the part's default size A, read from the library on first
    /// use; 0 when it cannot be read.
    double getA();
    /// Answers the part's default size B, as getA.
    double getB();
    /// Answers the cached default size A without reading anything.
    double getDefaultA() const { return defaultA; }
    /// Answers the cached default size B without reading anything.
    double getDefaultB() const { return defaultB; }
    /// Sets the cached default size A.
    void setDefaultA(double value) { defaultA = value; }
    /// Sets the cached default size B.
    void setDefaultB(double value) { defaultB = value; }
    /// Answers whether the part's defaults were read.
    bool areDefaultsLoaded() const { return defaultsLoaded; }
    /// Marks the defaults read or not.
    void setDefaultsLoaded(bool value) { defaultsLoaded = value; }

    /// Answers the value of the length parameter "A"; 0 when there is none.
    virtual double getParameterA() const;
    /// Answers the value of the length parameter "B"; 0 when there is none.
    virtual double getParameterB() const;
    /// Answers the value of the length parameter "ZZYZX"; 0 when there is none.
    double getParameterZZYZX() const;
    /// Sets the length parameter "A" when the list has it.
    virtual void setA(double value);
    /// Sets the length parameter "B" when the list has it.
    virtual void setB(double value);
    /// Sets the length parameter "ZZYZX" when the list has it.
    void setZZYZX(double value);

    /// Puts the part's default parameter handle into store's parameter
    /// field (the store owns it) with the default sizes, unless they are
    /// loaded and onlyOnce is set; answers whether the defaults are loaded.
    bool loadDefaults(MemoStore& store, bool onlyOnce = true);
    /// Re-reads the part's defaults (nothing unless keepSizes or rebuild):
    /// with keepSizes they are read again; with rebuild the list becomes the
    /// part's parameters with the earlier values where they fit, the sizes
    /// "A", "B" and "ZZYZX" keeping the part's values unless keepSizes.
    /// With refreshOnly the list keeps its parameters and takes the part's
    /// defaults, the sizes only with keepSizes.
    void reload(bool keepSizes, bool rebuild, bool refreshOnly);

    /// Changes the cells of one link through the host's parameter edit (see applyChanges).
    bool applyChange(const ParameterLink& link, bool useDefault, bool storeDefault);
    /// Changes the cells the links name through the host's parameter edit
    /// ('OPAR', one 'CHGP' per cell, 'GPAR', 'CPAR') and takes the values the
    /// host answers. No links: true, nothing sent. Once the edit is open it is
    /// always closed, also when a cell fails or throws (then rethrown).
    /// Answers false when a request failed.
    bool applyChanges(const std::vector<ParameterLink>& links, bool useDefault, bool storeDefault);
    using ParameterMemo::assignValues;
    /// Takes other's values; without skipSizes also the sizes "A", "B" and
    /// "ZZYZX" of another component memo.
    void assignValues(const ParameterMemo& other, bool skipSizes, bool allowRowChange, bool allowColumnChange) override;

    /// Takes the changed default sizes of newer over old, then merges the lists.
    void resetPart(const ParameterMemo& newer, const ParameterMemo& old) override;
    /// Takes what differs between two component parameter memos: the
    /// default sizes and every parameter whose value differs (by name).
    void applyChanges(const Memo& modified, const Memo& unchanged) override;

private:
    // Reads the defaults into store when a library is named; answers the
    // loaded flag.
    bool readDefaults(MemoStore& store);
    // Reads the defaults into a throwaway store unless they are loaded;
    // answers the loaded flag.
    bool ensureDefaults();
    // Sends one 'CHGP' per linked cell; false when one failed.
    bool sendCells(const std::vector<ParameterLink>& links);
    // Reads the edit's parameters ('GPAR') into the list; false when the host refused.
    bool takeHostValues();
    double getLength(const char* name) const;
    void setLength(const char* name, double value);

    double defaultA = 1.0;
    double defaultB = 1.0;
    bool defaultsLoaded = false;
};

}  // namespace orvanta
