// Each describer below adds the fields of one kind of component; a component gets the fields of
// every describer whose kind it is. A new kind of component gets one describer in `Describers`.
#include "support/form_dump.h"

#include <cxxabi.h>
#include <iconv.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/list_controls.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/standard_controls.h"
#include "ui/timer.h"
#include "ui/toolbar.h"
#include "ui/tray_icon.h"

namespace vocamira::testing {

namespace {

// Converts CP936 text to UTF-8 with iconv so that dumps and fixture files are readable. The output
// buffer starts at twice the input size, and the unused tail is cut off after a single conversion
// call.
std::string Utf8(std::string_view cp936) {
  iconv_t converter = iconv_open("UTF-8", "CP936");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP936 converter");
  std::string in(cp936);
  std::string out(in.size() * 2, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  std::size_t converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  // iconv returns (size_t)-1 on an invalid or incomplete sequence or a full output buffer, and
  // each of these ends the dump with an exception naming the text.
  if (converted == static_cast<std::size_t>(-1)) throw std::runtime_error("a text that is not CP936: " + in);
  out.resize(out.size() - outLeft);
  return out;
}

// The class's own name, without its namespace.
std::string ClassOf(const ui::TComponent& component) {
  int status = 0;
  // The runtime allocates the demangled name with malloc, so the unique_ptr frees it with
  // std::free; if demangling fails, the mangled name is used.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 ? name.get() : typeid(component).name();
  // Keeps what follows the last colon, so "vocamira::ui::TForm" gives "TForm". With no colon,
  // rfind yields npos, npos + 1 wraps to 0, and the whole name is kept.
  return full.substr(full.rfind(':') + 1);
}

// Gathers the fields of one dump line; its menu roots are shared by every component of a single
// DumpForm call.
class Line {
 public:
  // The popup menu that each menu's root item belongs to, for the parent field of its items.
  std::map<const ui::TMenuItem*, const ui::TPopupMenu*> menuRoots;

  // Each field starts with a space, so Describe can append the text straight after the class name:
  // Add("min", 0) adds " min=0".
  void Add(std::string_view key, std::string_view value) {
    text_ += ' ';
    text_ += key;
    text_ += '=';
    text_ += value;
  }
  void Add(std::string_view key, int value) { Add(key, std::to_string(value)); }
  void Flag(std::string_view key, bool value) { Add(key, value ? "1" : "0"); }
  void Text(std::string_view key, std::string_view cp936) { Add(key, '"' + Utf8(cp936) + '"'); }
  void Name(std::string_view key, const ui::TComponent* component) {
    // A null component prints none and an unnamed one prints (unnamed), so the value is never
    // empty.
    Add(key, !component ? "none" : component->Name().empty() ? "(unnamed)" : component->Name());
  }
  void Bounds(std::string_view key, int left, int top, int width, int height) {
    Add(key,
        std::to_string(left) + ',' + std::to_string(top) + ',' + std::to_string(width) + ',' + std::to_string(height));
  }
  // Returns the gathered fields; Describe calls it once per component, after all describers have
  // run.
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Maps an enum to its name by its underlying value; a value past the list gives "?" instead of
// reading outside the array.
template <class Enum, std::size_t N>
std::string_view EnumName(Enum value, const char* const (&names)[N]) {
  auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : "?";
}

// Applies only to TControl; like every describer, it adds nothing when the component is not of its
// kind.
void DescribeControl(const ui::TComponent& component, Line& line) {
  auto* c = dynamic_cast<const ui::TControl*>(&component);
  if (!c) return;
  line.Name("parent", c->Parent());
  line.Bounds("bounds", c->Left(), c->Top(), c->Width(), c->Height());
  // The names must stay in the enum's order, because EnumName indexes them by value.
  line.Add("align", EnumName(c->Align(), {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}));
  line.Flag("visible", c->Visible());
  line.Flag("enabled", c->Enabled());
  line.Text("hint", c->Hint());
  line.Flag("showHint", c->ShowHint());
  line.Name("popup", c->PopupMenu());
  line.Add("cursor", EnumName(c->Cursor(), {"crDefault", "crSizeAll"}));
}

void DescribeForm(const ui::TComponent& component, Line& line) {
  auto* f = dynamic_cast<const ui::TForm*>(&component);
  if (!f) return;
  line.Text("caption", f->Caption());
  line.Add("client", std::to_string(f->ClientWidth()) + ',' + std::to_string(f->ClientHeight()));
  line.Add("border", EnumName(f->BorderStyle(), {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow"}));
  ui::TBorderIcons icons = f->BorderIcons();
  std::string iconNames;
  // Joins the icons that are set with commas and drops the last comma: system menu plus minimize
  // gives "biSystemMenu,biMinimize", and no icons gives none.
  if (icons.systemMenu) iconNames += "biSystemMenu,";
  if (icons.minimize) iconNames += "biMinimize,";
  if (icons.maximize) iconNames += "biMaximize,";
  if (!iconNames.empty()) iconNames.pop_back();
  line.Add("icons", iconNames.empty() ? "none" : iconNames);
  line.Add("style", EnumName(f->FormStyle(), {"fsNormal", "fsStayOnTop"}));
  line.Add("position", EnumName(f->Position(), {"poDefault", "poDesigned", "poScreenCenter", "poDesktopCenter"}));
  line.Add("font", '"' + f->Font().name + "\"," + std::to_string(f->Font().height));
}

void DescribePanel(const ui::TComponent& component, Line& line) {
  auto* p = dynamic_cast<const ui::TPanel*>(&component);
  if (!p) return;
  // The outer and inner bevels share one name list.
  const char* const cuts[] = {"bvNone", "bvLowered", "bvRaised"};
  line.Add("bevelOuter", EnumName(p->BevelOuter(), cuts));
  line.Add("bevelInner", EnumName(p->BevelInner(), cuts));
  line.Add("bevelKind", EnumName(p->BevelKind(), {"bkNone", "bkTile", "bkSoft", "bkFlat"}));
  line.Add("color", std::to_string(p->Color()));
}

void DescribeToolBar(const ui::TComponent& component, Line& line) {
  if (auto* t = dynamic_cast<const ui::TToolBar*>(&component)) line.Name("images", t->Images());
}

void DescribeToolButton(const ui::TComponent& component, Line& line) {
  auto* b = dynamic_cast<const ui::TToolButton*>(&component);
  if (!b) return;
  line.Add("style", EnumName(b->Style(), {"tbsButton", "tbsSeparator"}));
  line.Add("image", b->ImageIndex());
  line.Flag("down", b->Down());
}

void DescribePageControl(const ui::TComponent& component, Line& line) {
  auto* p = dynamic_cast<const ui::TPageControl*>(&component);
  if (!p) return;
  line.Flag("multiLine", p->MultiLine());
  line.Name("activePage", p->ActivePage());
}

void DescribeTabSheet(const ui::TComponent& component, Line& line) {
  auto* t = dynamic_cast<const ui::TTabSheet*>(&component);
  if (!t) return;
  line.Text("caption", t->Caption());
  line.Name("pageControl", t->PageControl());
}

void DescribeProgressBar(const ui::TComponent& component, Line& line) {
  auto* p = dynamic_cast<const ui::TProgressBar*>(&component);
  if (!p) return;
  line.Add("min", p->Min());
  line.Add("max", p->Max());
}

void DescribeImageList(const ui::TComponent& component, Line& line) {
  auto* i = dynamic_cast<const ui::TImageList*>(&component);
  if (!i) return;
  line.Add("count", i->Count());
  line.Add("size", std::to_string(i->Width()) + ',' + std::to_string(i->Height()));
}

void DescribePopupMenu(const ui::TComponent& component, Line& line) {
  if (auto* p = dynamic_cast<const ui::TPopupMenu*>(&component)) line.Flag("autoHotkeys", p->AutoHotkeys());
}

void DescribeMenuItem(const ui::TComponent& component, Line& line) {
  auto* m = dynamic_cast<const ui::TMenuItem*>(&component);
  if (!m) return;
  // Items that hang directly under a popup menu's root item name the popup menu; any other item
  // names its parent item.
  auto root = line.menuRoots.find(m->Parent());
  if (root != line.menuRoots.end()) {
    line.Name("menu", root->second);
  } else {
    line.Name("menu", m->Parent());
  }
  line.Text("caption", m->Caption());
  line.Text("hint", m->Hint());
  line.Flag("checked", m->Checked());
  line.Flag("enabled", m->Enabled());
  line.Flag("radio", m->RadioItem());
  line.Add("group", m->GroupIndex());
}

void DescribeTrayIcon(const ui::TComponent& component, Line& line) {
  auto* t = dynamic_cast<const ui::TTrayIcon*>(&component);
  if (!t) return;
  line.Text("hint", t->Hint());
  line.Name("popup", t->PopupMenu());
  line.Flag("visible", t->Visible());
}

void DescribeTimer(const ui::TComponent& component, Line& line) {
  auto* t = dynamic_cast<const ui::TTimer*>(&component);
  if (!t) return;
  line.Add("interval", static_cast<int>(t->Interval()));
  line.Flag("enabled", t->Enabled());
}

// Quoted name, height, an optional bold, then the colour: a non-bold font "X" of height 12 and
// colour 0 gives "X",12,0, and the bold one gives "X",12,bold,0.
std::string FontOf(const ui::TFont& font) {
  return '"' + font.name + "\"," + std::to_string(font.height) + (font.bold ? ",bold," : ",") +
         std::to_string(font.color);
}

void DescribeLabel(const ui::TComponent& component, Line& line) {
  if (auto* l = dynamic_cast<const ui::TLabel*>(&component)) line.Text("caption", l->Caption());
}

void DescribeLists(const ui::TComponent& component, Line& line) {
  // Two separate checks, so a component of both kinds would get two items fields.
  if (auto* c = dynamic_cast<const ui::TComboBox*>(&component)) line.Add("items", c->Items().Count());
  if (auto* l = dynamic_cast<const ui::TListBox*>(&component)) line.Add("items", l->Items().Count());
}

// The checks are independent: a component matching several of these kinds gets each block's
// fields, in this order.
void DescribeDialogControls(const ui::TComponent& component, Line& line) {
  if (auto* g = dynamic_cast<const ui::TGroupBox*>(&component)) line.Text("caption", g->Caption());
  if (auto* t = dynamic_cast<const ui::TStaticText*>(&component)) {
    line.Text("caption", t->Caption());
    line.Add("font", FontOf(t->Font()));
    line.Add("color", std::to_string(t->Color()));
  }
  if (auto* b = dynamic_cast<const ui::TButton*>(&component)) {
    line.Text("caption", b->Caption());
    line.Flag("default", b->Default());
    line.Flag("cancel", b->Cancel());
  }
  if (auto* b = dynamic_cast<const ui::TBitBtn*>(&component)) line.Add("glyph", b->Glyph());
}

void DescribeMemo(const ui::TComponent& component, Line& line) {
  auto* m = dynamic_cast<const ui::TMemo*>(&component);
  if (!m) return;
  line.Add("font", FontOf(m->Font()));
  line.Add("color", std::to_string(m->Color()));
  line.Flag("readOnly", m->ReadOnly());
  line.Add("scrollBars", EnumName(m->ScrollBars(), {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}));
  line.Add("lines", m->Lines().Count());
}

using Describer = void (*)(const ui::TComponent&, Line&);
// The order of this list fixes the order of fields on every line, so reordering it changes every
// dump and no longer matches the stored fixtures.
constexpr Describer Describers[] = {
    DescribeControl,        DescribeForm,     DescribePanel,       DescribeToolBar,   DescribeToolButton,
    DescribePageControl,    DescribeTabSheet, DescribeProgressBar, DescribeImageList, DescribePopupMenu,
    DescribeMenuItem,       DescribeTrayIcon, DescribeTimer,       DescribeLabel,     DescribeLists,
    DescribeDialogControls, DescribeMemo,
};

// A line reads name, class, then fields, such as "(unnamed) TTimer" followed by whatever the
// describers added.
std::string Describe(const ui::TComponent& component, Line& line) {
  std::string name = component.Name().empty() ? "(unnamed)" : component.Name();
  for (Describer describe : Describers) describe(component, line);
  return name + ' ' + ClassOf(component) + line.Take();
}

}  // namespace

// Gives one line for the form, then one line for each component it owns, in component order. The
// popup menu roots are collected first, so a menu item listed before its menu still names that
// menu.
std::string DumpForm(const ui::TForm& form) {
  Line line;
  for (int i = 0; i < form.ComponentCount(); ++i) {
    if (auto* menu = dynamic_cast<ui::TPopupMenu*>(form.Components(i))) line.menuRoots[&menu->Items()] = menu;
  }
  std::string dump = Describe(form, line) + '\n';
  for (int i = 0; i < form.ComponentCount(); ++i) dump += Describe(*form.Components(i), line) + '\n';
  return dump;
}

std::string FormFixture(const std::string& className, const std::string& dump) {
  // Fixture files sit in FORM_FIXTURES, one per form class.
  std::string path = std::string(FORM_FIXTURES) + "/" + className + ".txt";
  // With the variable set, the current dump is written first and then read back, so the comparison
  // passes and the file records the new layout; binary mode keeps bytes and line ends unchanged.
  if (std::getenv("VOCAMIRA_WRITE_FORM_FIXTURES")) std::ofstream(path, std::ios::binary) << dump;
  std::ifstream file(path, std::ios::binary);
  // Without the variable, a missing file is an error, not an empty expectation.
  if (!file) throw std::runtime_error("no fixture " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace vocamira::testing
