#include "project/User.h"

#include "api/RequestRecords.h"
#include "environment/Host.h"

#include <cstring>

namespace orvanta {

namespace {

// A text field of a host record, which need not end in a NUL, cut to the
// longest name kept.
String nameField(const char* field, std::size_t size)
{
    return String(field, static_cast<std::int32_t>(strnlen(field, size))).substring(0, User::MaxNameLength);
}

}  // namespace

User::User(const String& name, std::int16_t id) : name(name), id(id) {}

User::User(const API::TeamworkUser& record)
    : guid(Host::toGuid(record.guid)),
      name(nameField(record.loginName, sizeof record.loginName)),
      secondName(nameField(record.fullName, sizeof record.fullName)),
      id(record.userId),
      flag(record.flag)
{
}

}  // namespace orvanta
