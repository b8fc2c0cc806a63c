/*
 * Translates a term and writes it into the Text beside it. The setters, OnEnable and
 * LanguageChanged all lead to Refresh, which builds the whole text again through Resolve.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetTerm(std::string key) {
    termValue = std::move(key);
    Refresh();
}

void LocalizedText::SetParameter(const std::string& name, std::string value) {
    parameters[name] = std::move(value);
    Refresh();
}

void LocalizedText::ClearParameters() {
    parameters.clear();
    Refresh();
}

void LocalizedText::OnEnable() {
    Localization::LanguageChanged.Subscribe(this, &LocalizedText::Refresh);
    // The language may have changed while the component was unsubscribed, so the text is brought
    // up to date here.
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::LanguageChanged.Unsubscribe(this, &LocalizedText::Refresh);
}

std::string LocalizedText::Resolve() const {
    const std::string text = Localization::Translate(termValue).value_or(termValue);
    return Localization::ApplyParameters(text, parameters);
}

void LocalizedText::Refresh() {
    // An empty term leaves the label's present text alone.
    if (termValue.empty()) {
        return;
    }
    if (Text* label = gameObject()->GetComponent<Text>()) {
        label->SetText(Resolve());
    }
}

} // namespace engine
