#include "pages/login/direct_link_dialog.h"

#include "pages/kit/kit.h"

namespace kelvio {

DirectLinkDialog::DirectLinkDialog(const Context& context, DirectAddress& address, Action proceed)
    : Dialog(context) {
    const auto submit = [this, proceed = std::move(proceed)] {
        proceed();
        close();
    };
    const auto field = [&submit](Key hint, QString& text) {
        return new TextField({.hint = hint,
                              .initial = text,
                              .centered = false,
                              .changed = [&text](const QString& typed) { text = typed; },
                              .submitted = [submit](const QString&) { submit(); }});
    };
    TextField* host = field("IP"_key, address.host);
    TextField* port = field("PORT"_key, address.port);
    for (TextField* each : {host, port}) each->focusProxy()->setFocusPolicy(Qt::StrongFocus);

    setDialog(
        "TCP_PARAMETERS"_key,
        {paragraph("TCP_PARAMETERS_REQUIRED"_key, 2), row({host->withWeight(3), port})->withGap(spacings(2))},
        {{"CANCEL"_key, [this] { close(); }}, {"CONTINUE"_key, submit}});
    focusOn(host);
}

}  // namespace kelvio
