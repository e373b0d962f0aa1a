#include "pages/login/login_page.h"

#include <QMessageAuthenticationCode>

#include "bloc/device_connection_bloc.h"
#include "bloc/pac_values_bloc.h"
#include "pages/kit/kit.h"
#include "pages/kit/language.h"
#include "pages/kit/progress.h"
#include "pages/login/login_form.h"
#include "pages/navigator.h"
#include "platform/build_settings.h"
#include "platform/translations.h"
#include "services/services.h"
#include "style/screen_paddings.h"
#include "widgets/bars.h"

namespace kelvio {
namespace {

// What the relay gets in place of the password.
QString digestOf(const QString& password) {
    return QString::fromLatin1(QMessageAuthenticationCode::hash(password.toUtf8(), buildSettings::relayKey,
                                                                QCryptographicHash::Sha256)
                                   .toHex());
}

std::optional<Key> failureMessage(const DeviceConnectionBloc& link) {
    if (link.is<DeviceConnectionFailedState>()) return "MAIL_OU_MDP_INCORRECT"_key;
    if (link.is<DeviceConnectionFailedMultipleState>()) return "MULTIPLE_CONNEXION"_key;
    if (link.is<DeviceConnectionFailedExpireState>()) return "CONNEXION_EXPIRE"_key;
    if (link.is<DeviceConnectionFailedAbsencePacState>()) return "CONNEXION_PAC_ABSENTE"_key;
    return std::nullopt;
}

}  // namespace

LoginPage::LoginPage(const Context& context) : Screen(context) {
    fill(when([this] { return !showsProgress(); }, formView()));
    fill(when([this] { return showsProgress(); }, progressView()));
    focusOn(form_);
    connect(&context.connection, &DeviceConnectionBloc::stateChanged, this, &LoginPage::followConnection);

    checkAppVersion();
    later(this, [this] { setLanguage(); });
    if (isEmbedded()) {
        addBasicMargin();
        context.values.add(PacValuesSetLocalEvent{});
        context.connection.add(DeviceConnectionInitialEvent{});
    }
    connectWithSavedToken();
    showTitle(services().config.brandName());
}

Control* LoginPage::formView() {
    if (!isEmbedded()) {
        form_ = new LoginForm({.remote = [this] { connectRemotely(); },
                               .direct = [this] { connectDirectly(); },
                               .demo = [this] { connectToDemo(); }});
    }
    Control* choices = form_ ? form_
                             : padded(label("VEUILLEZ_CONNECTER_TABLETTE"_key,
                                            {.size = &PacThemeSize::titleBarFontSize, .maxLines = 3}),
                                      ofWidth(0.1));
    Control* flags = row({space(), flag("en", "Picto_L85xh53_Drapeau_Anglais", "English"), space(),
                          flag("fr", "Picto_L85xh53_Drapeau_Francais", "Français"), space()});
    return column({new PacTitlebar({}, nullptr, nullptr), choices, gap(ofHeight(0.05)), flags,
                   gap(ofHeight(0.07))})
        ->withGap(0);
}

Control* LoginPage::progressView() {
    const auto progress = [this] {
        const auto* connecting = std::get_if<DeviceConnectingState>(&context().connection.state());
        return connecting ? connecting->text : QString();
    };
    return centered(progressWith(progress));
}

Control* LoginPage::flag(const QString& locale, const char* picture, const char* name) {
    const Length height = ofHeight(0.1);
    return (new PictureButton({.background = picture}, [this, locale] { chooseLanguage(context(), locale); }))
        ->named(name)
        ->withHeight(height)
        ->withWidth(height * (85.0 / 53));
}

void LoginPage::checkAppVersion() {
    PreferencesService& preferences = services().preferences;
    if (!preferences.getValue(preference::appVersion)) {
        preferences.setValue(preference::appVersion, services().config.version);
    }
}

void LoginPage::setLanguage() {
    const QString saved = services().preferences.getValue(preference::locale).value_or(QString());
    if (saved.isEmpty()) return chooseLanguage(context(), "fr");
    context().translations.setLocale(saved);
}

// The frame of the embedded screen hides the edges of its panel.
void LoginPage::addBasicMargin() {
    using namespace preference;
    constexpr std::pair<PreferenceKey<double>, double> margins[]{
        {paddingTop, 20}, {paddingBottom, 10}, {paddingLeft, 20}, {paddingRight, 10}};
    PreferencesService& preferences = services().preferences;
    for (const auto& [key, pixels] : margins) {
        if (preferences.getValue(key)) return;
    }
    for (const auto& [key, pixels] : margins) preferences.setValue(key, pixels);
    context().paddings.load(services().config, preferences, context().navigator.window()->size());
}

void LoginPage::connectWithSavedToken() {
    const QString token = services().platform.protectedStore.value("token").value_or(QString());
    if (token.isEmpty()) return;
    context().values.add(PacValuesSetDistantEvent{});
    context().connection.add(
        DeviceConnectTryEvent{ConnectParams{.token = token, .rememberConnection = false}});
}

void LoginPage::connectRemotely() {
    store().demo = false;
    if (!form_->check()) return showTitle(services().config.brandName());

    showTitle("Corvane - " + form_->login());
    context().values.add(PacValuesSetDistantEvent{});
    context().connection.add(
        DeviceConnectTryEvent{ConnectParams{.login = form_->login(),
                                            .password = digestOf(form_->password()),
                                            .rememberConnection = form_->rememberConnection()}});
}

void LoginPage::connectDirectly() {
    context().values.add(PacValuesSetTCPEvent{});
    open<DirectLinkDialog>(address_, [this] {
        store().demo = false;
        context().connection.add(
            DeviceConnectTryEvent{ConnectParams{.host = address_.host, .port = address_.port}});
    });
}

void LoginPage::connectToDemo() {
    showTitle(services().config.brandName());
    store().demo = true;
    context().values.add(PacValuesSetDemoEvent{});
    demoStart_.once(500ms, [this] { context().connection.add(DeviceConnectTryEvent{}); });
}

void LoginPage::followConnection() {
    const DeviceConnectionBloc& link = context().connection;
    if (link.is<DeviceConnectingUpdateState>()) return;
    if (link.is<DeviceConnectingState>()) {
        if (form_) form_->clearFields();
        return timers_.arm();
    }

    timers_.cancel();
    if (isConnected()) {
        context().values.add(PacValuesInitialEvent{});
        if (context().navigator.isFirst(*this)) openRoute(route::home);
        return;
    }
    if (const auto message = failureMessage(link)) showMessage(*message, 3s);
    if (form_) form_->setFocus();
}

bool LoginPage::showsProgress() const {
    const DeviceConnectionBloc& link = context().connection;
    return link.is<DeviceConnectingState>() || link.is<DeviceConnectingUpdateState>() || isConnected();
}

void LoginPage::showTitle(const QString& title) {
    services().platform.window.setWindowTitle(title);
}

}  // namespace kelvio
