#pragma once

// The loaded library of the stand-in host with the test add-on running:
// parts are added to the host's table (numbered from 1) and reached through
// the project's Library.

#include "support/InProcessFixture.h"

#include "standin/HostProject.h"
#include "standin/LibraryStore.h"
#include "runtime/Host.h"
#include "project/Library.h"
#include "project/Project.h"

#include <cstdio>
#include <string>
#include <vector>

namespace librarytest {

/// A unique id "{main}-{revision}" made of two small numbers.
inline std::string uniqueId(int main, int revision = 1)
{
    char text[96];
    std::snprintf(text, sizeof text, "{00000000-0000-0000-0000-%012d}-{00000000-0000-0000-0000-%012d}", main, revision);
    return text;
}

class LibraryFixture : public envtest::InProcess {
protected:
    API::LibraryStore& store() { return host.getProject().getLibrary(); }
    static orvanta::Library& library() { return *orvanta::Host::get().getProject()->getLibrary(); }
    std::size_t count(API::Selector selector) const { return host.countRequests(selector); }

    /// Adds a part of kind and document name (file name + ".gsm" unless
    /// given); answers its index.
    std::int32_t addPart(std::int32_t kind, const std::string& name, const std::string& id = std::string(),
                         const std::string& parentId = std::string(), const std::string& file = std::string())
    {
        API::StoredPart part;
        part.kind = kind;
        part.documentName = name;
        part.fileName = file.empty() ? name + ".gsm" : file;
        part.uniqueId = id;
        part.parentId = parentId;
        return store().addPart(part);
    }

    /// Adds a part of kind and document name with its sizes A and B (the
    /// part's own and its first two parameters, "A" and "B") and further
    /// parameters; answers its index.
    std::int32_t addSizedPart(std::int32_t kind, const std::string& name, double a, double b, bool fixed,
                              const std::vector<API::StoredParameter>& further = {})
    {
        API::StoredPart part;
        part.kind = kind;
        part.documentName = name;
        part.fileName = name + ".gsm";
        part.uniqueId = uniqueId(static_cast<int>(store().getPartCount()) + 100);
        part.a = a;
        part.b = b;
        part.fixedSize = fixed;
        part.parameters = {length("A", a), length("B", b)};
        part.parameters.insert(part.parameters.end(), further.begin(), further.end());
        return store().addPart(part);
    }
    /// A length parameter of the stand-in form.
    static API::StoredParameter length(const std::string& name, double value)
    {
        API::StoredParameter parameter;
        parameter.type = API::ParLengthType;
        parameter.name = name;
        parameter.numbers = {value};
        return parameter;
    }
};

}  // namespace librarytest
