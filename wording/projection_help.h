#pragma once

#include <string>

namespace plan {

// The help on the window 「長期収支」, plain text for the help window: each
// assumption with its unit and range, the rule of each column, what the
// dead cross means, and how the view differs from the sheet's own table.
std::string ProjectionHelpText();

}  // namespace plan
