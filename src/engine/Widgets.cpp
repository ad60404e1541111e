/*
 * Binds typed controls to their items by looking up signals and properties by name at run time,
 * and throws a logic_error when a looked-up name is missing. Signals reach handlers through a
 * SignalRelay made for each connection. Property changes go through Watch, which drops them while
 * a silent write is under way, and come out as the typed signals of each control.
 */
#include "engine/Widgets.h"

#include "engine/Picture.h"
#include "engine/SignalRelay.h"
#include "engine/Templates.h"

#include <QMetaMethod>
#include <QScopedValueRollback>

namespace engine {

namespace {

std::logic_error WrongKind(Node& node, const std::string& lack) {
    return std::logic_error((TemplateOf(node.Object()) + ": '" + node.Name() + "' ").toStdString() + lack);
}

void Connect(Node& node, const QMetaMethod& signal, std::function<void(const QString&)> handler) {
    const QMetaObject& relay = SignalRelay::staticMetaObject;
    // Only a leading string argument is passed on. Signals with other arguments, such as a mouse
    // event, go to the slot that takes none.
    const bool hasText = signal.parameterCount() > 0 && signal.parameterType(0) == QMetaType::QString;
    QObject::connect(&node.Object(), signal, new SignalRelay(node, std::move(handler)),
                     relay.method(relay.indexOfSlot(hasText ? "Receive(QString)" : "Receive()")));
}

Picture& PictureOf(Node& node) {
    if (auto* picture = qobject_cast<Picture*>(&node.Object()))
        return *picture;
    throw WrongKind(node, "is not a Picture");
}

} // namespace

void Widget::Listen(const char* signal, std::function<void(const QString&)> handler) {
    const QMetaObject& meta = *node.Object().metaObject();
    // The lookup compares whole signatures, so the name must include the argument types.
    const int index = meta.indexOfSignal(signal);
    if (index < 0)
        throw WrongKind(node, std::string("has no signal ") + signal);
    Connect(node, meta.method(index), Guard(std::move(handler)));
}

void Widget::Watch(const char* property, std::function<void()> handler) {
    const QMetaObject& meta = *node.Object().metaObject();
    const int index = meta.indexOfProperty(property);
    if (index < 0)
        throw WrongKind(node, std::string("has no property ") + property);
    // `silent` is read when the change arrives, not when the handler is connected, so one
    // connection serves both loud and silent writes.
    Connect(node, meta.property(index).notifySignal(), Guard([this, handler](const QString&) {
                if (!silent)
                    handler();
            }));
}

void Widget::SetSilently(const char* property, const QVariant& value) {
    // Puts back the former value rather than false, so a silent write within another does not end
    // the outer silence, and does so even if the write throws.
    const QScopedValueRollback quiet(silent, true);
    SetProperty(property, value);
}

Button::Button(Node& node) : Label(node) {
    // The clicked signal of a MouseArea carries the mouse event, so its signature differs from
    // that of a button.
    const bool isMouseArea = node.Object().inherits("QQuickMouseArea");
    Listen(isMouseArea ? "clicked(QQuickMouseEvent*)" : "clicked()",
           [this](const QString&) { onClick.Emit(); });
    // Qt reports the second of two quick taps as a double click and not as a click.
    if (node.Object().inherits("QQuickAbstractButton"))
        Listen("doubleClicked()", [this](const QString&) { onClick.Emit(); });
}

Toggle::Toggle(Node& node) : Label(node) {
    Forward("checked", onValueChanged);
}

Slider::Slider(Node& node) : Widget(node) {
    Forward("value", onValueChanged);
}

void Slider::SetRange(double from, double to, double step) {
    // Moving an end can make the control pull its value into the new range, which would otherwise
    // be reported as a change.
    SetSilently("from", from);
    SetSilently("to", to);
    SetProperty("stepSize", step);
    SetProperty("snapMode", step > 0 ? "SnapAlways" : "NoSnap");
}

InputField::InputField(Node& node) : Label(node) {
    // Connected before the forwarding of `text`, as Qt calls slots in the order of connection. If
    // a letters-only filter cuts "ab1" to "ab", the inner change is silent, and onValueChanged
    // then fires once, with "ab".
    Listen("textChanged()", [this](const QString&) {
        ApplyFilter();
        NoteLength();
    });
    Forward("text", onValueChanged);
    // Multi-line fields have no such signal, so for them onSubmit stays quiet.
    if (node.Object().metaObject()->indexOfSignal("accepted()") >= 0)
        Listen("accepted()", [this](const QString&) { onSubmit.Emit(); });
}

void InputField::ApplyFilter() {
    QString text = Text();
    const qsizetype refused = filter ? erase_if(text, std::not_fn(filter)) : 0;
    if (refused == 0)
        return;
    // Read before the text is replaced, since that may move the cursor. Pasting five characters of
    // which two are refused leaves a cursor at 5 back at 3.
    const int cursor = Property("cursorPosition").toInt();
    SetTextSilently(text);
    SetProperty("cursorPosition", std::max<int>(0, cursor - refused));
}

void InputField::NoteLength() {
    // A text area has no largest length.
    static constexpr auto LargestLength = "maximumLength";
    if (node.Object().metaObject()->indexOfProperty(LargestLength) < 0)
        return;
    const qsizetype length = Text().size();
    const int largest = Property(LargestLength).toInt();
    // Fires only on reaching the limit, not while staying there. With a limit of 5, going from 4
    // to 5 fires, and a further change at length 5 does not. A limit of 0 or less never fires.
    if (largest > 0 && length >= largest && lastLength < largest)
        onFull.Emit();
    lastLength = length;
}

void InputField::Focus() {
    dynamic_cast<QQuickItem&>(node.Object()).forceActiveFocus();
}

Dropdown::Dropdown(Node& node) : Widget(node) {
    Forward("currentIndex", onValueChanged);
}

Image::Image(Node& node) : Widget(node), picture(PictureOf(node)) {}

const Sprite& Image::GetSprite() const {
    return picture.GetSprite();
}

void Image::SetSprite(const Sprite& sprite) {
    picture.SetSprite(sprite);
}

void Image::SetColor(const QColor& tint) {
    picture.SetTint(tint);
}

ScrollView::ScrollView(Node& node) : Widget(node) {
    Forward("contentY", onScrolled);
}

void ScrollView::ScrollToTop() {
    SetProperty("contentY", 0);
}

void ScrollView::ScrollToBottom() {
    // The sum is the content height less the view height. Content of 300 in a view of 400 gives
    // -100, hence the floor of 0.
    SetProperty("contentY", std::max(0.0, Property("contentY").toDouble() + DistanceToBottom()));
}

void ScrollView::ScrollTo(Component& row) {
    // Comes first because DistanceToBottom lays out pending rows, and the row's `y` read below may
    // depend on that.
    const double furthest = std::max(0.0, Property("contentY").toDouble() + DistanceToBottom());
    // The space above a centred row: a row 40 high at 500 in a view of 400 has a margin of 180, so
    // the view scrolls to 320 if the content reaches that far.
    const double margin = (Property("height").toDouble() - row.Property("height").toDouble()) / 2;
    SetProperty("contentY", std::clamp(row.Property("y").toDouble() - margin, 0.0, furthest));
}

// Negative when the content is shorter than the view.
double ScrollView::DistanceToBottom() const {
    // Rows added in this frame have not been laid out yet.
    dynamic_cast<QQuickItem&>(content->Object()).ensurePolished();
    return Property("contentHeight").toDouble() - Property("height").toDouble() -
           Property("contentY").toDouble();
}

} // namespace engine
