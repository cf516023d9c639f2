#pragma once
// Which of the fitted parameters a case lets the student free or fix, with
// the captions every face shows beside its check box. A fixed parameter
// keeps the value typed into the window (the level of the equilibrium: 0).

#include <string>
#include <vector>

struct FitOffer {
    int index = 0;       // a FitIndex
    std::string caption; // "K", "b", "x0", "xx0", "равновесие"
    bool freeAtFirst = true;
};

// Cases 1 and 2: the model's own parameters (b in case 2 only), the state at
// the data's t = 0 and the level of the equilibrium. None elsewhere.
std::vector<FitOffer> fitOffers(int caseNumber);
