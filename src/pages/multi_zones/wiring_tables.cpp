/*
 * Builds the two tables that give water groups and zones an output card and a channel. The group
 * page edits its own copies, a_ and b_, and on validation writes both to the working entries
 * before it opens the zone page, which builds its ZoneWiring from the store. The zone page edits
 * wiring_ and commits it when no refusal stands in the way. The cells of both tables hold
 * references to that page state, so the state must live as long as the controls.
 */
#include "pages/multi_zones/wiring_tables.h"

#include "pages/hydraulique/zone_and_group.h"
#include "pages/kit/kit.h"
#include "pages/multi_zones/config_zone.h"
#include "rules/installation.h"

namespace kelvio {
namespace {

// The index of a pair is its bit in the activeGroups() mask: bit 0 for group A, bit 1 for group B,
// so 3 means that both are active.
constexpr std::array groupAttachments{std::pair(Attachment::GroupA, GroupEntry::A),
                                      std::pair(Attachment::GroupB, GroupEntry::B)};

// The structured binding in AlerteConfigurationHydraulique() takes exactly three names, so a
// change in the number of rules must be made there too.
constexpr std::array regulationBoardRules{"CONFIGURATION_CARTE_REG_1"_key, "CONFIGURATION_CARTE_REG_2"_key,
                                          "CONFIGURATION_CARTE_REG_3"_key};

}  // namespace

Control* WiringPage::cardList(int entry, WiredOutput& output, bool offersRegulationBoard) {
    Items cards{{OutputCard::FirstMultiZone, "MZ1"}, {OutputCard::SecondMultiZone, "MZ2"}};
    if (offersRegulationBoard) cards.push_back({OutputCard::RegulationBoard, "REG"});
    const auto changed = [this, &output] {
        // The number of channels depends on the kind of card, so the channel picked for the
        // previous card is refitted as soon as the card changes.
        output.fitChannel();
        if (output.onRegulationBoard()) AlerteConfigurationHydraulique();
    };
    return compactList(cellName("CARTE_MULTI_ZONE"_key, entry), {output.card, changed}, cards);
}

Control* WiringPage::channelList(int entry, WiredOutput& output) {
    const auto onBoard = [&output] { return output.onRegulationBoard(); };
    const auto channels = [&](int count) {
        return compactList(cellName("SORTIE_VOIE"_key, entry), output.channel, ordinalItems(count));
    };
    // Both lists are built once over the same output.channel, and the current card decides which
    // of them shows. Changing the card therefore needs no rebuild of the row.
    return row({when(onBoard, channels(regulationBoardChannels)),
                when(std::not_fn(onBoard), channels(multiZoneCardChannels))});
}

Text WiringPage::cellName(Key column, int entry) const {
    return column + " " + entryName(context(), entry);
}

void WiringPage::AlerteConfigurationHydraulique() {
    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // later ones return here. A page opened anew has a fresh flag and can warn again.
    if (std::exchange(alerteRegAffichee_, true)) return;
    const auto& [first, second, third] = regulationBoardRules;
    warn(warningTitle_, first + "\n" + second + "\n" + third);
}

MultiZonesGroupePage::MultiZonesGroupePage(const Context& context)
    : WiringPage(context, "PARAMETRAGE_GROUPES_EAU"_key, "ATTENTION"_key),
      a_(storedGroup(GroupEntry::A)),
      b_(storedGroup(GroupEntry::B)) {
    Controls rules;
    for (const Key rule : regulationBoardRules) {
        rules.push_back(warningLine(rule, Qt::AlignLeft, 1)->withHeight(ofHeight(0.07)));
    }
    // Evaluated over both copies, so the rules stay in view as long as either group is on the
    // regulation board, whereas the warning appears once.
    const auto usesBoard = [this] { return a_.output.onRegulationBoard() || b_.output.onRegulationBoard(); };
    setContent(column({tableHeader({{}, "Type", "CARTE_MULTI_ZONE"_key, "SORTIE_VOIE"_key}), groupRow(a_),
                       groupRow(b_), space(), when(usesBoard, column(rules)), space()}));

    onValidate([this] {
        // Two groups may share an output as long as one of them is inactive. The return comes
        // before the first write, so a refused pair leaves the working entries as they were.
        if (a_.active && b_.active && a_.output == b_.output)
            return showMessage("CARTE_SORTIE_DIFFERENTE"_key);
        for (const Group& group : {a_, b_}) {
            workingEntry(store(), group.entry).bGroupeActif = group.active;
            group.output.writeTo(workingEntry(store(), group.entry));
        }
        open<MultiZonesSoloPage>("REGROUPEMENT_EAU_ZONE"_key);
    });
}

MultiZonesGroupePage::Group MultiZonesGroupePage::storedGroup(int entry) const {
    const S_PARAM_ZX& record = workingEntry(store(), entry);
    // Just the value 1 counts as active; activeGroups() applies the same test.
    return {entry, WiredOutput::of(record), record.bGroupeActif == 1};
}

Control* MultiZonesGroupePage::groupRow(Group& group) {
    // Changes this page's copy of the flag. The validation above is what writes that copy to the
    // group's record.
    const auto report = [&group](bool active) { group.active = active; };
    const auto emitter = [this, &group] {
        return emitterName(workingEntry(store(), group.entry).TypeEmmetteur);
    };
    return row({detailRow(entryName(context(), group.entry), live(group.active),
                          opens<GroupeDeauPage>(group.entry, report)),
                keepingPlace(live(group.active), button(emitter, nullptr)),
                cardList(group.entry, group.output, true), channelList(group.entry, group.output)});
}

MultiZonesSoloPage::MultiZonesSoloPage(const Context& context, const Text& titre)
    : WiringPage(context, titre, "Attention"), wiring_(store()) {
    announce();
    onUpdate([this] { wiring_.followGroups(); });

    Controls rows;
    for (int zone = 0; zone < zoneCount; ++zone) rows.push_back(zoneRow(zone));
    setContent(column({tableHeader({"RATTACHEMENT"_key, "ACCES_CFG_ZONES"_key, "CARTE_MULTI_ZONE"_key + " N°",
                                    "SORTIE_VOIE"_key}),
                       scrolling(column(rows))}));

    onValidate([this] {
        // A refusal carries the text to show; the page then stays open with its edits and nothing
        // is committed.
        if (const auto refusal = wiring_.refusal()) return showMessage(*refusal);
        wiring_.commit();
        announce();
        popUntil(route::hydraulicWizard);
    });
}

// A bit for each water group that is active now, in the order of the attachments.
int MultiZonesSoloPage::activeGroups() const {
    int active = 0;
    for (std::size_t bit = 0; bit < groupAttachments.size(); ++bit) {
        // With A off and B on, bit 0 stays clear and bit 1 is set, which gives 2.
        if (workingEntry(store(), groupAttachments[bit].second).bGroupeActif == 1) active |= 1 << bit;
    }
    return active;
}

Items MultiZonesSoloPage::listeRattachement(int activeGroups) const {
    Items attachments{{Attachment::Autonomous, "AUTONOME"_key}};
    for (std::size_t bit = 0; bit < groupAttachments.size(); ++bit) {
        const auto [attachment, group] = groupAttachments[bit];
        // The shift binds tighter than the mask. For activeGroups 2, bit 0 gives 0 and bit 1 gives
        // 1, so the list holds the autonomous entry and group B.
        if ((activeGroups >> bit & 1) != 0) attachments.push_back({attachment, entryName(context(), group)});
    }
    return attachments;
}

Control* MultiZonesSoloPage::zoneRow(int zone) {
    ZoneWiring::Row& wired = wiring_[zone];
    const auto attach = [this, zone](int attachment) {
        wiring_.modificationRegroupement(zone, attachment);
        announce();
    };
    // A group switched on or off under the table is offered, or no longer offered, at once.
    const auto attachments = [this, zone, &wired, attach](int activeGroups) {
        return compactList(cellName("RATTACHEMENT"_key, zone), {live(wired.attachment), attach},
                           listeRattachement(activeGroups));
    };
    // The regulation board is offered to autonomous zones alone. That offer is fixed when a card
    // list is built, so each row holds two lists over the same output and the attachment picks the
    // visible one.
    const auto autonomous = [&wired] { return wired.attachment == Attachment::Autonomous; };
    return row(
        {oneFor([this] { return activeGroups(); }, attachments),
         detailRow(entryName(context(), zone), live(wired.active), [this, zone] { configurationZone(zone); }),
         when(autonomous, cardList(zone, wired.output, true)),
         when(std::not_fn(autonomous), cardList(zone, wired.output, false)),
         channelList(zone, wired.output)});
}

void MultiZonesSoloPage::configurationZone(int zone) {
    // The zone's attachment is still an uncommitted edit in wiring_, so it is put in the store
    // before the zone's own page opens. The card and channel wait for commit().
    workingEntry(store(), zone).RattachementCassette = wiring_[zone].attachment;
    announce();
    // The mask has one bit per zone. For zone 2 a mask of 4 gives 4 >> 2 & 1 = 1, active; for zone
    // 1 the same mask gives 0.
    open<ConfigZonePage>(zone, [this, zone](int mask) { wiring_[zone].active = (mask >> zone & 1) != 0; });
}

}  // namespace kelvio
