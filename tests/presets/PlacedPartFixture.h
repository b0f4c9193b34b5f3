#pragma once

// Parts placed in the stand-in project for the style tests: the registry's
// element classes make them, and the loaded part "Line Part" is placed with
// the parameters a test gives it.

#include "PresetFixture.h"

#include "project/ElementRegistry.h"
#include "standin/PartPlacement.h"
#include "support/InProcessFixture.h"

#include <string>
#include <vector>

namespace presettest {

/// A stored parameter of type with its values; columns 1 makes a one-column array of their rows.
inline API::StoredParameter storedParameter(std::uint32_t type, const char* name, std::vector<std::string> texts,
                                            std::vector<double> numbers, std::int32_t columns)
{
    API::StoredParameter parameter;
    parameter.type = type;
    parameter.name = name;
    parameter.columns = columns;
    parameter.texts = std::move(texts);
    parameter.numbers = std::move(numbers);
    return parameter;
}

/// A stored text parameter (see storedParameter).
inline API::StoredParameter storedTexts(const char* name, std::vector<std::string> texts, std::int32_t columns = 0)
{
    return storedParameter(API::ParTextType, name, std::move(texts), {}, columns);
}

/// A stored integer parameter (see storedParameter).
inline API::StoredParameter storedNumbers(const char* name, std::vector<double> numbers, std::int32_t columns = 0)
{
    return storedParameter(API::ParIntegerType, name, {}, std::move(numbers), columns);
}

/// The in-process add-on with the registry's element classes, no style type
/// registered, and the loaded part "Line Part".
class PlacedPartFixture : public envtest::InProcess {
protected:
    void SetUp() override
    {
        InProcess::SetUp();
        orvanta::ElementRegistry::clearCreators();
        orvanta::ElementRegistry::initCreators(false);
        PresetDatabase::closeRegistry();
        API::StoredPart part;
        part.kind = 4;
        part.documentName = "Line Part";
        part.fileName = "Line Part.gsm";
        partIndex = host.getProject().getLibrary().addPart(part);
    }
    void TearDown() override
    {
        PresetDatabase::closeRegistry();
        orvanta::ElementRegistry::clearCreators();
        InProcess::TearDown();
    }

    /// Places "Line Part" carrying parameters as its own.
    API::HostElement& placeLinePart(const std::vector<API::StoredParameter>& parameters)
    {
        host.getProject().getLibrary().findPart(partIndex)->parameters = parameters;
        return API::placePart(host.getProject(), partIndex);
    }

    std::int32_t partIndex = 0;
};

}  // namespace presettest
