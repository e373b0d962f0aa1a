/*
 * Lists the fault words found in the store during construction; a fault that appears later does
 * not join the open list.
 */
#include "pages/home/alarme_page.h"

#include "pages/kit/kit.h"
#include "rules/faults.h"
#include "widgets/fault_list.h"

namespace kelvio {

AlarmePage::AlarmePage(const Context& context) : Page(context, "ALARMES"_key) {
    std::vector<PastFault> faults;
    for (const int word : faultsByBoard(store())) faults.push_back({.word = word});
    setContent(faultList(faults));
}

}  // namespace kelvio
