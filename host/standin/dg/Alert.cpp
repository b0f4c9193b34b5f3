/*
 * Answers alerts without showing them, so a program's DGAlert calls run unattended and can be
 * checked afterwards. Each call becomes a record. The answer comes from the modal driver when a
 * modal dialog is running, else from the queue of answers a script pushed, else button 1. Every
 * record is kept for GetRecords and optionally printed. Clear empties both the answer queue and
 * the records.
 */
#include "host/dg/Alert.h"

#include "host/dg/ModalDriver.h"
#include "standin/dg/DialogModel.h"

#include <cstdio>
#include <deque>

namespace {

struct AlertState {
    std::deque<std::int16_t> answers;
    std::vector<DG::AlertRecord> records;
    bool echo = false;
};

AlertState& state()
{
    static AlertState instance;
    return instance;
}

std::string utf8(const GS::UniString& text)
{
    std::string bytes = text.ToCStr();
    // ToCStr ends the bytes with the code's NUL.
    while (!bytes.empty() && bytes.back() == '\0')
        bytes.pop_back();
    return bytes;
}

bool isModalRunning(DG::DialogModel& dialogs)
{
    for (std::int16_t id : dialogs.getOpenDialogs()) {
        const DG::DialogModel::Record* record = dialogs.findDialog(id);
        if (record != nullptr && record->state.type == DG::PanelType::Modal)
            return true;
    }
    return false;
}

}  // namespace

std::int16_t DGAlert(std::int16_t type, const GS::UniString& title, const GS::UniString& text,
                     const GS::UniString& secondText, const GS::UniString& button1, const GS::UniString& button2,
                     const GS::UniString& button3)
{
    AlertState& alerts = state();
    DG::AlertRecord record;
    record.type = type;
    record.title = utf8(title);
    record.text = utf8(text);
    record.secondText = utf8(secondText);
    record.buttons[0] = utf8(button1);
    record.buttons[1] = utf8(button2);
    record.buttons[2] = utf8(button3);
    record.answer = 0;
    // Shown over a running modal dialog, the alert goes to that dialog's driver first.
    DG::DialogModel& dialogs = DG::DialogModel::get();
    if (dialogs.driver != nullptr && isModalRunning(dialogs)) {
        // The previous shownAlert is saved and put back, so an alert raised inside AnswerAlert
        // leaves the outer one visible to the driver again afterwards.
        const DG::AlertRecord* below = dialogs.shownAlert;
        dialogs.shownAlert = &record;
        try {
            record.answer = dialogs.driver->AnswerAlert(record);
        } catch (...) {
            record.answer = 0;
        }
        dialogs.shownAlert = below;
        // Only buttons 1 to 3 exist. An answer such as 4 or -1 is treated as none.
        if (record.answer < 1 || record.answer > 3)
            record.answer = 0;
    }
    if (record.answer == 0 && !alerts.answers.empty()) {
        record.answer = alerts.answers.front();
        alerts.answers.pop_front();
    }
    // With neither driver nor script answering, the first button is taken.
    if (record.answer == 0)
        record.answer = 1;
    if (alerts.echo)
        std::printf("alert %d \"%s\": %s -> %d\n", type, record.title.c_str(), record.text.c_str(), record.answer);
    alerts.records.push_back(record);
    return record.answer;
}

namespace DG {

void AlertScript::PushAnswer(std::int16_t answer)
{
    state().answers.push_back(answer);
}

const std::vector<AlertRecord>& AlertScript::GetRecords()
{
    return state().records;
}

void AlertScript::Clear()
{
    state().answers.clear();
    state().records.clear();
}

void AlertScript::SetEcho(bool on)
{
    state().echo = on;
}

}  // namespace DG
