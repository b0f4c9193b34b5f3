/*
 * Holds a product's name, major and minor version, build and detail, and joins them into one line
 * of text; minor starts at 0, build empty.
 */
#include "foundation/VersionRecord.h"

#include "foundation/Formatting.h"

namespace orvanta {

VersionRecord::VersionRecord(const String& name, std::int32_t major, const String& detail)
    : name(name), detail(detail), major(major)
{
}

String VersionRecord::toText() const
{
    String text(name);
    text += " ";
    text += toString(major);
    text += ".";
    text += toString(minor);
    text += " (";
    text += build;
    text += ") ";
    text += detail;
    return text;
}

}  // namespace orvanta
