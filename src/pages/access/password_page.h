#pragma once

#include "pages/kit/page.h"

namespace kelvio {

enum class AccessLevel { Installation, Maintenance, Usine };

// Asks for the four characters that open a protected level.
class PasswordPage final : public Page {
public:
    PasswordPage(const Context& context, AccessLevel mode);

private:
    void submit(const QString& code);
    bool accepts(const QString& code) const;
    void stampCommissioningDate();

    AccessLevel mode_;
    EntryBox* entry_;
};

}  // namespace kelvio
