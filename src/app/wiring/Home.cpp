// Wires the home page and the guide.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "features/home/model/BeginnerGuideModule.h"

void wireHome() {
    dataHooks().loginSteps[LoginStep::FinishedGuides] = [] { guides().getFinishedGuides(); };
}
