#pragma once
// The scripted platform with its queues kept filled at random: every message
// box gets one of its own buttons, every file dialog a random answer. The
// "Exit" question is answered Cancel unless the monkey has chosen to let the
// program end this time.

#include <QString>
#include <random>
#include <vector>

#include "support/scriptedplatform.h"

namespace veltrace {

class MonkeyPlatform : public ScriptedPlatform {
public:
    explicit MonkeyPlatform(std::mt19937& rng) : rng_(rng) {}

    std::vector<QString> openChoices;  // besides Cancel
    std::vector<QString> saveChoices;
    bool allowEnd = false;  // the next "Exit" question may say Yes or No
    int exitQuestions = 0;
    int exitAccepted = 0;  // Exit questions answered Yes or No

    Answer showMessage(QWidget* parent, const Message& m) override {
        if (answers.empty()) {
            if (m.title == "Exit") {
                ++exitQuestions;
                answers.push_back(allowEnd ? pick({Answer::Yes, Answer::No}) : Answer::Cancel);
                exitAccepted += allowEnd;
                allowEnd = false;
            } else {
                answers.push_back(randomAnswer(m.buttons));
            }
        }
        return ScriptedPlatform::showMessage(parent, m);
    }
    std::optional<QString> showOpen(QWidget* parent, const CommonDialog& d) override {
        if (files.empty()) files.push_back(randomFile(openChoices));
        return ScriptedPlatform::showOpen(parent, d);
    }
    std::optional<QString> showSave(QWidget* parent, const CommonDialog& d) override {
        if (files.empty()) files.push_back(randomFile(saveChoices));
        return ScriptedPlatform::showSave(parent, d);
    }

private:
    Answer pick(std::initializer_list<Answer> from) {
        std::uniform_int_distribution<size_t> d(0, from.size() - 1);
        return *(from.begin() + d(rng_));
    }
    // A real box offers only its own buttons.
    Answer randomAnswer(Buttons b) {
        switch (b) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::OkCancel: return pick({Answer::Ok, Answer::Cancel});
        case Buttons::YesNo: return pick({Answer::Yes, Answer::No});
        case Buttons::YesNoCancel: return pick({Answer::Yes, Answer::No, Answer::Cancel});
        }
        return Answer::Ok;
    }
    std::optional<QString> randomFile(const std::vector<QString>& choices) {
        std::uniform_int_distribution<size_t> d(0, choices.size());
        const size_t i = d(rng_);
        if (i == choices.size()) return std::nullopt;  // Cancel
        return choices[i];
    }
    std::mt19937& rng_;
};

}  // namespace veltrace
