#include "runtime/User.h"

#include "host/api/RequestRecords.h"
#include "runtime/Host.h"

#include <cstddef>

namespace orvanta {

namespace {

// A text field of a host record, which need not end in a NUL, cut to the
// longest name kept.
template <std::size_t N>
String nameField(const char (&field)[N])
{
    return String::ofField(field).substring(0, User::MaxNameLength);
}

}  // namespace

User::User(const String& name, std::int16_t id) : name(name), id(id) {}

User::User(const API::TeamworkUser& record)
    : guid(Host::toGuid(record.guid)), name(nameField(record.loginName)), secondName(nameField(record.fullName)),
      id(record.userId), flag(record.flag)
{
}

}  // namespace orvanta
