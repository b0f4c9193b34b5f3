/*
 * Adds the purged record's database code to a UserDataRecord, both in memory and in XML. Child
 * index 3 is the "code" attribute, served by a unit that writes the code as four characters and
 * reads only four printable ASCII characters back. Every lower index, and every other tag, is
 * handled by the base class.
 */
#include "persistence/DeletedRecord.h"

#include <string>

#include "foundation/Formatting.h"
#include "persistence/XMLUnit.h"

namespace orvanta {

namespace {

constexpr const char* codeTag = "code";
// The child index of "code"; getChildCount answers one more than this.
constexpr std::uint64_t codeIndex = 3;

// A package code bound to a member, written as its four characters ('PSET' as "PSET").
class CodeUnit : public XMLUnit {
public:
    // The true passes XMLUnit's attribute flag, so the code is written as an attribute.
    explicit CodeUnit(std::uint32_t* code) : XMLUnit(true), code_(code) {}

    bool writeText(String& out) override
    {
        out = toString(*code_, true);
        return true;
    }
    // Takes exactly four printable ASCII characters; anything else fails the read.
    bool readText(const String& text) override
    {
        const std::string bytes(text.cStr());
        if (bytes.size() != 4)
            return false;
        std::uint32_t code = 0;
        for (char character : bytes) {
            const auto byte = static_cast<unsigned char>(character);
            if (byte < 0x20 || byte > 0x7E)
                return false;
            // The first character ends up in the top byte, so "ABCD" becomes 0x41424344.
            code = (code << 8) | byte;
        }
        *code_ = code;
        return true;
    }
    // Resetting the unit clears the record's code through the pointer.
    void resetValue() override { *code_ = 0; }
    const char* getTag() const override { return codeTag; }

private:
    std::uint32_t* code_;
};

}  // namespace

DeletedRecord::DeletedRecord(const String& name) : UserDataRecord(name) {}

DeletedRecord::DeletedRecord(const DeletedRecord& other) : UserDataRecord(other), code_(other.code_) {}

std::uint32_t DeletedRecord::getDatabaseCode() const
{
    return code_;
}

void DeletedRecord::setDatabaseCode(std::uint32_t code)
{
    // The record is touched only when the code actually changes, so setting the same code again
    // leaves it untouched.
    if (code == code_)
        return;
    touch();
    code_ = code;
}

std::unique_ptr<UserDataRecord> DeletedRecord::clone() const
{
    return std::make_unique<DeletedRecord>(*this);
}

const char* DeletedRecord::getTag() const
{
    return "deletedRecord";
}

std::uint64_t DeletedRecord::getChildCount() const
{
    return codeIndex + 1;
}

ShippingPtr DeletedRecord::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index != codeIndex)
        return UserDataRecord::makeChild(index, attributesOnly);
    auto code = std::make_unique<CodeUnit>(&code_);
    // A code of 0 means no database, and the unit is disabled so the attribute is not written.
    code->setEnabled(code_ != 0);
    return code;
}

ShippingPtr DeletedRecord::getChild(const String& tag, const String& prefix)
{
    if (tag == codeTag)
        return makeChild(codeIndex, false);
    return UserDataRecord::getChild(tag, prefix);
}

void DeletedRecord::resetValue()
{
    UserDataRecord::resetValue();
    code_ = 0;
}

}  // namespace orvanta
