/*
 * Looks up the fixed row of differences for a case number.
 */
#include "casetraits.h"

#include <array>

const CaseTraits &caseTraits(int caseNumber)
{
    //                                   friction force  damper sweep  response lastOnly
    static const std::array<CaseTraits, 5> table{{
        {false, false, false, false, false, false},
        {true,  false, false, false, false, false},
        {false, true,  false, true,  true,  true},
        {true,  true,  false, true,  true,  true},
        {true,  true,  true,  true,  false, false},
    }};
    // Case 1 sits at index 0 and case 5 at index 4; 0, 6 or a negative number falls back to index
    // 0 instead of reading outside the table.
    return table[caseNumber >= 1 && caseNumber <= 5 ? size_t(caseNumber - 1) : 0];
}
