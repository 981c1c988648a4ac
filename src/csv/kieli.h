#pragma once
// The interface languages. A value is the row of the language in the text
// table and what the stored int "Language" holds.
#include <string>
#include <vector>

namespace zuvo {

enum class Kieli : int { english = 0, francais, spain, german, italy, portuguese, finnish };

inline constexpr int kKieliCount = 7;

// The enumeration's spellings in value order, as scene files write them.
inline std::vector<std::string> kieliNames() {
  return {"english", "francais", "spain", "german", "italy", "portuguese", "finnish"};
}

}  // namespace zuvo
