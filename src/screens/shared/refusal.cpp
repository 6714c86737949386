#include "screens/shared/refusal.h"

#include "core/banners.h"

namespace tavlo {

Done RefusalBanner(const QObject* owner, Banners& banners, Text why) {
    return {owner, [&banners, why](const Error& error) {
                if (error.code == ErrorCode::Denied) banners.ShowBanner(why);
            }};
}

}  // namespace tavlo
