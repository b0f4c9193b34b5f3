/*
 * Holds a Guid that is written either as the standard 36-character text or as the host's
 * 22-character compact text. getText and setText convert between the two through host requests.
 * When reading, the text's length chooses the form; when writing, the compact flag chooses it.
 */
#include "parameters/IDSetting.h"

#include "host/api/RequestRecords.h"
#include "runtime/Host.h"
#include "host/gsroot/UniString.h"

namespace orvanta {

namespace {

constexpr std::int32_t CompactLength = 22;
constexpr std::int32_t GuidTextLength = 36;

}  // namespace

IDSetting::IDSetting(const Guid& guid, bool isCompact) : guid(guid), compact(isCompact)
{
    markModified();
}

IDSetting::IDSetting(const String& text, bool isCompact)
{
    setText(text);
    // This is set after setText, so isCompact overrides the form that was read. For example, a
    // 22-character text with isCompact false still yields its Guid, but getText then writes the
    // 36-character form.
    compact = isCompact;
}

void IDSetting::assign(const Setting& other)
{
    if (&other == this)
        return;
    // Taken directly: the way through the text loses the Guid when the host
    // cannot write the compact form.
    if (const auto* identifier = dynamic_cast<const IDSetting*>(&other)) {
        guid = identifier->guid;
        compact = identifier->compact;
        setState(identifier->getState());
        return;
    }
    Setting::assign(other);
}

String& IDSetting::getText(String& result) const
{
    if (!compact) {
        result = guid.toString();
        return result;
    }
    API::GuidRecord record = Host::toGuidRecord(guid);
    GS::UniString text;
    // Any nonzero host answer gives the empty text.
    result = Host::call<Requests::GuidToCompactText>(&record, &text) == 0 ? String(text) : String();
    return result;
}

bool IDSetting::isEqual(const Setting& other) const
{
    const auto* identifier = dynamic_cast<const IDSetting*>(&other);
    // Equal Guids decide at once. Otherwise the upper-cased texts are compared, so a text setting
    // holding the same Guid in other letter case counts as equal.
    if (identifier != nullptr && guid == identifier->guid)
        return true;
    String text;
    String otherText;
    return getText(text).toUpper() == other.getText(otherText).toUpper();
}

bool IDSetting::isLess(const Setting& other) const
{
    const auto* identifier = dynamic_cast<const IDSetting*>(&other);
    // A setting that is not an identifier is never less.
    return identifier != nullptr && guid < identifier->guid;
}

bool IDSetting::isEmpty() const
{
    return !guid.isValid();
}

void IDSetting::clear()
{
    guid.clear();
    compact = false;
    setState(DefaultState);
}

void IDSetting::setText(const String& text)
{
    clear();
    const std::int32_t length = text.getLength();
    if (length == CompactLength) {
        compact = true;
        GS::UniString compactText = text.toUniString();
        API::GuidRecord record;
        if (Host::call<Requests::CompactTextToGuid>(&compactText, &record) == 0)
            guid = Host::toGuid(record);
    } else if (length == GuidTextLength) {
        // A text of any other length leaves the null Guid with compact false.
        guid = Guid(text);
    }
}

void IDSetting::setGuid(const Guid& value)
{
    guid = value;
    markModified();
}

}  // namespace orvanta
