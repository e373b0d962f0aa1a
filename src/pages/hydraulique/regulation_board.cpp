/*
 * Lets the installer assign regulation board terminals to functions, and puts the installation
 * reset behind a yes/no question. The assignment page edits its own copy of the parameters.
 * Validation is barred while terminalClash finds a conflict; otherwise it copies the terminals
 * back and sends the installation parameters.
 */
#include "pages/hydraulique/regulation_board.h"

#include "pages/hydraulique/parts.h"
#include "pages/kit/kit.h"
#include "rules/terminals.h"

namespace kelvio {

ConfigCarteREGPage::ConfigCarteREGPage(const Context& context)
    : Page(context, "AFFECTATION_FONCTIONS"_key), edited_(store().sParam_PAC_III) {
    Controls rows;
    for (const FunctionReg& function : terminalFunctions) {
        if (!rows.empty()) rows.push_back(rule(Qt::Horizontal));
        rows.push_back(functionRow(function));
    }
    setContent(column({tableHeader({"FONCTION"_key, "TYPE"_key, "SUR_CARTE"_key, "N° E/S"}),
                       rule(Qt::Horizontal), scrolling(column(rows))}));

    const auto clash = [this] { return Text(terminalClash(edited_).value_or(Key{})); };
    setFooter(warningLine(clash, Qt::AlignRight));
    onValidate(
        [this] {
            // Copying terminal by terminal leaves the record's other fields as they are now, even
            // if they changed after edited_ was taken.
            for (const FunctionReg& function : terminalFunctions) {
                store().sParam_PAC_III.*function.terminal = edited_.*function.terminal;
            }
            announceAndSend<SC_INSTALL_PARAM>();
            close();
        },
        [this] { return !terminalClash(edited_); });
}

Control* ConfigCarteREGPage::functionRow(const FunctionReg& function) {
    // Number 0 means that the name stands alone; number 2 adds " 2" to it.
    const Text name =
        function.number == 0 ? function.name : function.name + Text(' ' + decimal(function.number));
    // The choices must start at 0, because front() is the one relabelled as unused.
    Items terminals = numberItems(0, function.side->lastTerminal);
    terminals.front().text = "Nu";
    return row({label(name, {.maxLines = 2}), label(function.side->name), label("REG"),
                compactList(function.side->name + " " + name, edited_.*function.terminal, terminals)})
        ->withHeight(&PacThemeSize::boolSelectLowerHeight);
}

RAZInstallationPage::RAZInstallationPage(const Context& context)
    : YesNoPage(context, {"RAZ_CONFIG"_key, "RAZ_CONFIG_INSTALLATION_TEXT"_key,
                          "RAZ_CONFIG_INSTALLATION_OUI_NON"_key}) {
    onYes([this] { announceAndSend<SC_INSTALL_RAZ_CONFIG>(); });
}

}  // namespace kelvio
