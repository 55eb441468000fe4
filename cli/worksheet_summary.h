// The two worksheets as text for people, and the rating texts of the vulnerability assessment.
#pragma once

#include <iosfwd>

class AffordabilityWorksheet;
class VulnerabilityWorksheet;

// "Very poor, vulnerable to reverses" ... "Excellent", by the plus count.
const char* ratingText(const VulnerabilityWorksheet& worksheet);

void writeAffordabilitySummary(std::ostream& out, const AffordabilityWorksheet& worksheet);
void writeVulnerabilitySummary(std::ostream& out, const VulnerabilityWorksheet& worksheet);
