/*
 * Runs a one-time modal name dialog. NameRequest::getName builds a RequestDialog on itself, which
 * fills its prompt and edit from the request's title, prompt and name, and uses framework texts
 * when the title or prompt is empty. On OK, accept checks the typed text with the optional filter.
 * A refused name shows an alert and answers the event with a veto message so the dialog stays
 * open. An accepted name is stored and copied back into the request by getName.
 */
#include "interface/NameRequest.h"

#include "runtime/ErrorAlert.h"
#include "runtime/Host.h"
#include "interface/Dialog.h"
#include "interface/EditText.h"
#include "interface/ItemMessage.h"
#include "interface/StaticText.h"

#include "interface/ItemReceiver.h"

namespace orvanta {

namespace {

constexpr std::int32_t FrameworkTexts = 32700;
constexpr std::int32_t DefaultTitle = 8;
constexpr std::int32_t DefaultPrompt = 9;
constexpr std::int32_t UnsuitableName = 10;

String frameworkText(std::int32_t index)
{
    return Host::get().getResourceString(FrameworkTexts, index);
}

}  // namespace

/// The modal dialog of a name request: a prompt (item 3) and an edit (item 4).
class RequestDialog : public Dialog {
public:
    explicit RequestDialog(NameRequest& request)
        : Dialog(NameRequest::DialogResource, true, true, false), request(request)
    {
    }
    ~RequestDialog() override = default;

    bool initialise() override
    {
        prompt = new StaticText(ControlLink(3, this), StaticText::Left);
        edit = new EditText(ControlLink(4, this));
        setTitle(request.title.isEmpty() ? frameworkText(DefaultTitle) : request.title);
        prompt->setItemText(request.prompt.isEmpty() ? frameworkText(DefaultPrompt) : request.prompt);
        edit->setItemText(request.name);
        return true;
    }

    void accept(const Event& event) override
    {
        const String text = edit->getItemText();
        if (request.filter != nullptr) {
            // The filter starts from the default unsuitable-name text; it may replace it, or empty
            // it so that no alert appears.
            String message = frameworkText(UnsuitableName);
            if (!request.filter->accepts(text, message)) {
                if (!message.isEmpty())
                    ErrorAlert().show(message);
                // An item message of 0 answers the OK event, which keeps the dialog open with the
                // refused text still in the edit.
                std::shared_ptr<Message> veto = std::make_shared<ItemMessage>(0);
                deliverMessage(event, veto);
                return;
            }
        }
        enteredName = text;
    }

    /// Answers the name accepted by OK.
    const String& getEnteredName() const { return enteredName; }

private:
    NameRequest& request;
    String enteredName;
    StaticText* prompt = nullptr;
    EditText* edit = nullptr;
};

bool NameRequest::Filter::accepts(const String&, String&)
{
    return true;
}

NameRequest::NameRequest(Filter* filter, const String& title, const String& prompt, const String& name)
    : filter(filter), title(title), prompt(prompt), name(name)
{
}

const String& NameRequest::getName()
{
    // Later calls answer the stored name without showing the dialog again, whether the first run
    // was accepted or cancelled.
    if (asked)
        return name;
    asked = true;
    RequestDialog dialog(*this);
    if (dialog.open(true) == Dialog::Accepted)
        name = dialog.getEnteredName();
    else
        wasCancelled = true;
    return name;
}

}  // namespace orvanta
