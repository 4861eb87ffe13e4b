/*
 * Builds the text of an OLE date from the user's short date, adding the long time whenever the
 * time of day is not midnight.
 */
#include "platform/os/locale_texts.h"

#include "platform/os/os_services.h"

std::string DateTimeText(double oleDate) {
    const auto t = FromOleDate(oleDate);
    if (!t) return {};
    std::string text = Os().locale->ShortDate(*t);
    if (t->hour != 0 || t->minute != 0 || t->second != 0 || t->millisecond != 0) {
        text += ' ';
        text += Os().locale->LongTime(*t);
    }
    return text;
}
