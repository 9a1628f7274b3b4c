/*
 * Maps one position onto two lists laid end to end, the assumptions first, then the estate inputs.
 */
#include "further_input_captions.h"

#include "calc/further_inputs.h"
#include "estate_text.h"
#include "projection_text.h"

namespace plan {

std::string_view FurtherInputCaption(std::size_t position) {
  if (position < kAssumptions.size()) return AssumptionCaption(kAssumptions[position]);
  // With 10 assumptions, position 12 is estate input 2; the position must stay below both sizes
  // added together.
  return EstateInputCaption(kEstateInputs[position - kAssumptions.size()]);
}

}  // namespace plan
