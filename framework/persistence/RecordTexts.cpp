/*
 * Answers record names from a connected text source, falling back to built-in texts when no source
 * is connected or the source answers empty.
 */
#include "persistence/RecordTexts.h"

#include <utility>

namespace orvanta {

namespace {

RecordTextSource& textSource()
{
    static RecordTextSource instance;
    return instance;
}

}  // namespace

RecordTextSource setRecordTextSource(RecordTextSource source)
{
    return std::exchange(textSource(), std::move(source));
}

String getRecordText(std::int32_t item)
{
    if (textSource()) {
        String text = textSource()(recordTextList, item);
        if (!text.isEmpty())
            return text;
    }
    if (item == missingRecordText)
        return String("Missing ");
    if (item == untitledRecordText)
        return String("Untitled");
    // Any other item that the source does not supply answers the empty string.
    return String();
}

}  // namespace orvanta
