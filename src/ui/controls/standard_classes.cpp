#include "ui/class_registry.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/image.h"
#include "ui/controls/image_list.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/paint_box.h"
#include "ui/controls/panel.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/timer.h"

namespace vexo {

void RegisterStandardClasses() {
    TClassRegistry& classes = ComponentClasses();
    classes.Add<TComboBox>(L"TComboBox");
    classes.Add<TEdit>(L"TEdit");
    classes.Add<TImage>(L"TImage");
    classes.Add<TImageList>(L"TImageList");
    classes.Add<TLabel>(L"TLabel");
    classes.Add<TListBox>(L"TListBox");
    classes.Add<TMenuItem>(L"TMenuItem");
    classes.Add<TPaintBox>(L"TPaintBox");
    classes.Add<TPanel>(L"TPanel");
    classes.Add<TPopupMenu>(L"TPopupMenu");
    classes.Add<TTimer>(L"TTimer");
}

} // namespace vexo
