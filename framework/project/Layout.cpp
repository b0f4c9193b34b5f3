/*
 * Reads and writes a layout's host layout record on demand. The record is loaded once and kept; a
 * refused read leaves a zero-filled record that readers may use but writers never send. Every
 * setter reads first, changes the record and sends it whole. Changing the master layout goes
 * through the database info record and drops the held layout record, so the next use reads it
 * again.
 */
#include "project/Layout.h"

#include "host/api/ElementRecords.h"
#include "host/api/RequestRecords.h"
#include "runtime/Host.h"

#include <cstring>

namespace orvanta {

namespace {

// Bytes of the record's UTF-16 text fields and of the database name field.
constexpr std::int32_t TextFieldBytes = 256;

// Whole characters only, and room for the NUL.
template <std::size_t N>
void toUTF8(const String& text, char (&field)[N])
{
    // Zero-filling first leaves the last byte as the NUL, since at most N-1 bytes are copied. For
    // example, with N = 256 at most 255 bytes of whole characters are written.
    std::memset(field, 0, N);
    text.copyTo(field, text.getLength(static_cast<std::int32_t>(N) - 1));
}

}  // namespace

void Layout::InfoDeleter::operator()(API::LayoutInfo* record) const
{
    // The host-allocated table inside the record is given back before the record itself is
    // deleted.
    API::disposeLayoutInfo(record);
    delete record;
}

Layout::Layout(Project* project, const Guid& guid, std::int32_t master) : Drawing(project, guid), master(master) {}

Layout::~Layout() = default;

String Layout::getTypeName() const
{
    return String(isMaster() ? "Master Layout" : "Layout");
}

std::int32_t Layout::getWindowType() const
{
    return DatabaseLink::Layout;
}

std::int32_t Layout::getNavigatorItemType() const
{
    return 14;
}

void Layout::clearLayoutInfo()
{
    if (info == nullptr) {
        info.reset(new API::LayoutInfo());
    } else {
        // The host table goes first, or zero-filling would lose it.
        API::disposeLayoutInfo(info.get());
        *info = API::LayoutInfo();
    }
    infoRead = true;
}

bool Layout::loadLayoutInfo()
{
    setLastError(API::NoError);
    // A held record counts only when infoRead is set; a zero-filled record from a failed read
    // falls through and is asked for again.
    if (info != nullptr && infoRead)
        return true;
    // The record is zeroed before the request, so the host fills a clean record.
    clearLayoutInfo();
    API::GuidRecord layout = Host::toGuidRecord(getGuid());
    setLastError(Host::call<Requests::GetLayoutInfo>(info.get(), &layout));
    if (getLastError() == API::NoError)
        return true;
    // A zero-filled stand-in answers the readers; it is never sent, and the
    // next use asks the host again.
    clearLayoutInfo();
    infoRead = false;
    return false;
}

const API::LayoutInfo& Layout::getLayoutInfo()
{
    loadLayoutInfo();
    return *info;
}

String Layout::getLayoutName()
{
    return String::ofField(getLayoutInfo().name);
}

std::uint8_t Layout::getNameFlag()
{
    return getLayoutInfo().nameFlag;
}

String Layout::getLayoutText1()
{
    return String::ofField(getLayoutInfo().text1);
}

String Layout::getLayoutText2()
{
    return String::ofField(getLayoutInfo().text2);
}

Cube Layout::getSize()
{
    const API::LayoutInfo& record = getLayoutInfo();
    // The sheet starts at the origin; only width and height come from the record.
    return Cube(0.0, 0.0, 0.0, record.width, record.height, 0.0);
}

Cube Layout::getPrintableArea()
{
    const API::LayoutInfo& record = getLayoutInfo();
    // Margins shrink the sheet from each side. For example, width 420, height 297 and margins of
    // 10 give (10, 10) to (410, 287).
    return Cube(record.leftMargin, record.bottomMargin, 0.0, record.width - record.rightMargin,
                record.height - record.topMargin, 0.0);
}

bool Layout::sendLayoutInfo()
{
    API::GuidRecord layout = Host::toGuidRecord(getGuid());
    // The held record is sent as it is; callers must have loaded it first.
    setLastError(Host::call<Requests::ChangeLayoutInfo>(info.get(), &layout));
    return getLastError() == API::NoError;
}

template <typename Change>
bool Layout::changeLayoutInfo(Change change)
{
    // A record that could not be read is not sent: its zeros would wipe the
    // host's sheet settings.
    if (!loadLayoutInfo())
        return false;
    change(*info);
    return sendLayoutInfo();
}

bool Layout::setLayoutName(const String& name, bool flag)
{
    return changeLayoutInfo([&](API::LayoutInfo& record) {
        toUTF8(name, record.name);
        // The flag can only set the name's flag byte to 1; false leaves the byte unchanged.
        if (flag)
            record.nameFlag = 1;
    });
}

bool Layout::setLayoutText1(const String& text)
{
    // TextFieldBytes is the size of the UTF-16 field in bytes, which bounds the characters
    // written.
    return changeLayoutInfo([&](API::LayoutInfo& record) { text.copyToUTF16(record.text1, TextFieldBytes); });
}

bool Layout::setLayoutText2(const String& text)
{
    return changeLayoutInfo([&](API::LayoutInfo& record) { text.copyToUTF16(record.text2, TextFieldBytes); });
}

bool Layout::readDatabaseInfo(API::DatabaseInfo& record)
{
    // The record is seeded with this drawing's database reference, which tells the host which
    // database to describe.
    record = Drawing::getDatabaseLink().toDatabaseInfo();
    setLastError(Host::call<Requests::GetDatabaseInfo>(&record));
    return getLastError() == API::NoError;
}

DatabaseLink Layout::getMasterDatabaseGuid()
{
    if (isMaster())
        return DatabaseLink();
    API::DatabaseInfo record;
    if (!readDatabaseInfo(record))
        return DatabaseLink();
    // The master's guid is wrapped as a MasterLayout reference with 0 as its last value.
    return DatabaseLink(DatabaseLink::MasterLayout, Host::toGuid(record.masterLayoutGuid), 0);
}

bool Layout::writeMasterGuid(const Guid& masterGuid)
{
    API::DatabaseInfo record;
    if (!readDatabaseInfo(record))
        return false;
    record.masterLayoutGuid = Host::toGuidRecord(masterGuid);
    setLastError(Host::call<Requests::ChangeDatabaseInfo>(&record));
    // The host's layout record follows the new master; read it again.
    info.reset();
    return getLastError() == API::NoError;
}

bool Layout::setMaster(const DatabaseLink& masterLink)
{
    // A master layout has no master, so it is refused before any host call.
    return !isMaster() && writeMasterGuid(masterLink.getGuid());
}

bool Layout::copyLayoutSettings(Layout& other)
{
    if (&other == this)
        return true;
    // The master is written before the sheet is copied: writeMasterGuid drops the held record,
    // which would otherwise throw away the copied fields. Its result is not checked.
    const DatabaseLink otherMaster = other.getMasterDatabaseGuid();
    if (!isMaster())
        writeMasterGuid(otherMaster.getGuid());
    // Neither record may be a zero-filled stand-in: copying or sending it
    // would wipe this layout's sheet settings.
    if (!other.loadLayoutInfo() || !loadLayoutInfo())
        return false;
    const API::LayoutInfo& source = *other.info;
    info->width = source.width;
    info->height = source.height;
    info->leftMargin = source.leftMargin;
    info->topMargin = source.topMargin;
    info->rightMargin = source.rightMargin;
    info->bottomMargin = source.bottomMargin;
    // The name goes through String and toUTF8 again, so it ends up cut to whole characters and
    // NUL-terminated in this record. The texts are handled the same way below.
    toUTF8(String::ofField(source.name), info->name);
    info->nameFlag = source.nameFlag;
    info->flag2 = source.flag2;
    info->value1 = source.value1;
    info->value2 = source.value2;
    String::ofField(source.text1).copyToUTF16(info->text1, TextFieldBytes);
    String::ofField(source.text2).copyToUTF16(info->text2, TextFieldBytes);
    info->byte1 = source.byte1;
    info->byte2 = source.byte2;
    return sendLayoutInfo();
}

}  // namespace orvanta
