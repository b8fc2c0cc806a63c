#pragma once

#include "engine/core/MonoBehaviour.h"

#include <map>
#include <string>

namespace engine {

class Text;

// Keeps the Text beside it in the current language: the term is translated when the component
// wakes, whenever the term or a parameter changes, and again when the player picks another
// language. A term the language does not have shows the key itself, so a missing translation is
// visible instead of blank.
class LocalizedText final : public MonoBehaviour {
public:
    const std::string& term() const { return termValue; }
    void SetTerm(std::string key);
    // {NAME} in the translated text is replaced by value.
    void SetParameter(const std::string& name, std::string value);
    void ClearParameters();

    void OnEnable() override;
    void OnDisable() override;

    // The translated text with the parameters filled in.
    std::string Resolve() const;

private:
    void Refresh();

    std::string termValue;
    std::map<std::string, std::string, std::less<>> parameters;
};

} // namespace engine
