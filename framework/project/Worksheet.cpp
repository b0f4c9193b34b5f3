/*
 * Worksheet drawing: fixed type codes for the host, and a rename that reads the database's info
 * record, overwrites its name field and sends the whole record back.
 */
#include "project/Worksheet.h"

#include "host/api/RequestRecords.h"
#include "attributes/DatabaseLink.h"
#include "runtime/Host.h"

namespace orvanta {

Worksheet::Worksheet(Project* project, const Guid& guid) : Drawing(project, guid) {}

Worksheet::~Worksheet() = default;

String Worksheet::getTypeName() const
{
    return String("Worksheet");
}

std::int32_t Worksheet::getWindowType() const
{
    return DatabaseLink::Worksheet;
}

std::int32_t Worksheet::getNavigatorItemType() const
{
    return 22;
}

std::int32_t Worksheet::setName(const String& name)
{
    // The name field holds 256 UTF-16 units; at most 127 characters and a NUL go in.
    constexpr std::int32_t NameFieldBytes = 256;
    // Reading first keeps the record's other fields as the host holds them; a failed read returns
    // its code with nothing changed.
    API::DatabaseInfo info = getDatabaseLink().toDatabaseInfo();
    const std::int32_t code = Host::call<Requests::GetDatabaseInfo>(&info);
    if (code != API::NoError)
        return code;
    name.copyToUTF16(info.name, NameFieldBytes);
    return Host::call<Requests::ChangeDatabaseInfo>(&info);
}

}  // namespace orvanta
