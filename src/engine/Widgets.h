#pragma once

// Typed handles on the controls of a template. Each is a component that reaches its item through the
// standard property and signal names, so any themed control with those will do.

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace engine {

class Picture;

class Widget : public Component {
public:
    using Component::Component;

    bool Interactable() const { return Property("enabled").toBool(); }
    void SetInteractable(bool on) { SetProperty("enabled", on); }

    // Runs `handler` on a signal of the item, named with its arguments as in "pressed()".
    void Listen(const char* signal, std::function<void(const QString& argument)> handler);

protected:
    // Emits `signal` whenever the property changes, except while `silent` is set.
    template <class T>
    void Forward(const char* property, core::Signal<T>& signal) {
        Watch(property,
              [this, property, &signal] { signal.Emit(qvariant_cast<std::decay_t<T>>(Property(property))); });
    }
    void SetSilently(const char* property, const QVariant& value);

private:
    void Watch(const char* property, std::function<void()> handler);

    bool silent = false;
};

// Any item with a `text`.
class Label : public Widget {
public:
    using Widget::Widget;

    QString Text() const { return Property("text").toString(); }
    void SetText(const QString& text) { SetProperty("text", text); }
    void SetColor(const QColor& color) { SetProperty("color", color); }
    // For a GradientLabel: one of the theme's gradients by name, or "" for the plain colour.
    void SetGradient(const QString& name) { SetProperty("gradient", name); }
};

class Button : public Label {
public:
    explicit Button(Node& node);

    core::Signal<> onClick;
};

// A checkable button. Setting it from code notifies, unless done silently.
class Toggle : public Label {
public:
    explicit Toggle(Node& node);

    bool IsOn() const { return Property("checked").toBool(); }
    void SetOn(bool on) { SetProperty("checked", on); }
    void SetOnSilently(bool on) { SetSilently("checked", on); }

    core::Signal<bool> onValueChanged;
};

class Slider : public Widget {
public:
    explicit Slider(Node& node);

    double Value() const { return Property("value").toDouble(); }
    void SetValue(double value) { SetProperty("value", value); }
    void SetValueSilently(double value) { SetSilently("value", value); }
    // With a step, dragging stops only at its multiples.
    void SetRange(double from, double to, double step = 0);

    core::Signal<double> onValueChanged;
};

// A TextField or TextArea.
class InputField : public Label {
public:
    explicit InputField(Node& node);

    void SetTextSilently(const QString& text) { SetSilently("text", text); }
    void Focus();
    // Typed or pasted characters that the filter refuses are left out.
    void SetFilter(std::function<bool(QChar)> accepts) { filter = std::move(accepts); }
    void SetMaxLength(int length) { SetProperty("maximumLength", length); }

    core::Signal<const QString&> onValueChanged;
    // The text has just reached the field's largest length, so that whatever was typed or pasted beyond it
    // has been left out.
    core::Signal<> onFull;
    // Enter, in a single-line field.
    core::Signal<> onSubmit;

private:
    // A hidden item would go on taking the keys.
    void OnDisabled() override { SetProperty("focus", false); }
    void ApplyFilter();
    void NoteLength();

    std::function<bool(QChar)> filter;
    qsizetype lastLength = 0;
};

class Dropdown : public Widget {
public:
    explicit Dropdown(Node& node);

    void SetOptions(const QStringList& options) { SetSilently("model", options); }
    int Index() const { return Property("currentIndex").toInt(); }
    void SetIndex(int index) { SetProperty("currentIndex", index); }

    core::Signal<int> onValueChanged;
};

// A Picture item.
class Image : public Widget {
public:
    explicit Image(Node& node);

    const Sprite& GetSprite() const;
    void SetSprite(const Sprite& sprite);
    void SetColor(const QColor& tint);
    double Fill() const { return Property("fill").toDouble(); }
    void SetFill(double amount) { SetProperty("fill", amount); }

private:
    Picture& picture;
};

// A vertical Flickable whose rows go under its item with the id `content`.
class ScrollView : public Widget {
public:
    explicit ScrollView(Node& node);

    void ScrollToTop();
    void ScrollToBottom();
    // Brings one of the rows as near to the middle as the ends allow.
    void ScrollTo(Component& row);
    // Pixels of content below the visible part.
    double DistanceToBottom() const;

    Ref<Node> content = Bind("content");
    // With the distance from the top.
    core::Signal<double> onScrolled;
};

} // namespace engine
