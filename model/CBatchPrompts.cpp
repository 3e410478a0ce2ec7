#include "model/CBatchPrompts.h"

void CBatchPrompts::Notice(const QString& asText, enPromptIcon, const QString&) {
    mNotices << asText;
}

bool CBatchPrompts::bAskRetry(const QString& asText, enPromptIcon, const QString&) {
    mNotices << asText;
    return false;
}

bool CBatchPrompts::bAskYesNo(const QString& asText, bool abDefaultNo, enPromptIcon,
                              const QString&) {
    mNotices << asText;
    return !abDefaultNo;
}
