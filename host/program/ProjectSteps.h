#pragma once

// Scenario steps on the project open in the stand-in host:
//
//   {"do": "loadProject", "file": "sample.json"}
//   {"do": "select", "database": "floorPlan", "elements": ["W-01", "<Guid>"],
//    "kind": 3, "marquee": [[0, 0], [5, 5]]}            (kind and marquee optional)
//   {"do": "expectSelection", "database": "floorPlan", "elements": ["W-01"], "kind": 1}
//   {"do": "window", "database": {"type": "section", "guid": "<Guid>"}}
//   {"do": "expectWindow", "database": "floorPlan", "storey": 1}    (storey optional)
//   {"do": "expectLayer", "layer": 3, "shown": true}             (shown optional)
//   {"do": "currentDatabase", "database": "floorPlan"}
//   {"do": "saveProject", "file": "out.json"}
//   {"do": "settingsDialog", "answers": [{"part": "Chair B", "values":
//    {"seatHeight": 0.5}}, {"cancel": true}, {"fail": -1}]}
//     the user's doing in the host's next element settings dialogs, in order
//   {"do": "expectPreferences", "file": "<name>.xml", "contains": ["text"],
//    "lacks": ["text"], "sameAs": "<path>"}       (each check optional)
//     the shared preference file of that name as the add-on left it
//
// A database is a type name ("floorPlan", "3d", "section" ...) or an object
// with "type" and "guid"; an element is its ID text or its Guid text.

#include "StepContext.h"

namespace hostapp {

/// Plays step when its action is one of these steps; answers false for an
/// action it does not know (the player then tries the others). Throws
/// std::invalid_argument for a step it knows but cannot play.
bool playProjectStep(const std::string& action, const nlohmann::json& step, StepContext& context);

}  // namespace hostapp
