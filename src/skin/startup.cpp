#include "skin/startup.h"

#include "imaging/rd_timer.h"
#include "skin/animator/animator.h"
#include "skin/controls/image_button.h"
#include "skin/controls/image_note.h"
#include "skin/controls/label_note.h"
#include "skin/controls/page_note.h"
#include "skin/controls/progress_bar.h"
#include "skin/controls/rd_combo_box.h"
#include "skin/controls/rd_edit.h"
#include "skin/controls/rd_image.h"
#include "skin/controls/rd_label.h"
#include "skin/controls/rd_paint_box.h"
#include "skin/controls/rd_panel.h"
#include "skin/controls/rd_scroll_bar.h"
#include "skin/controls/stretch_image.h"
#include "skin/controls/transparent_label.h"
#include "skin/controls/tray_icon.h"
#include "skin/html/html_label.h"
#include "skin/window/form_skin.h"
#include "ui/class_registry.h"

namespace vexo {

TSkinStartup::TSkinStartup() {
    TClassRegistry& classes = ComponentClasses();
    classes.Add<TCCTrayIcon>(L"TCCTrayIcon");
    classes.Add<TImageNote>(L"TImageNote");
    classes.Add<TLabelNote>(L"TLabelNote");
    classes.Add<TPageNote>(L"TPageNote");
    classes.Add<TPageTab>(L"TPageTab");
    classes.Add<TRdAnimator>(L"TRdAnimator");
    classes.Add<TRdComboBox>(L"TRdComboBox");
    classes.Add<TRdEdit>(L"TRdEdit");
    classes.Add<TRdFormSkin>(L"TRdFormSkin");
    classes.Add<TRdHtmLabel>(L"TRdHtmLabel");
    classes.Add<TRdImage>(L"TRdImage");
    classes.Add<TRdImageButton>(L"TRdImageButton");
    classes.Add<TRdImageNote>(L"TRdImageNote");
    classes.Add<TRdLabel>(L"TRdLabel");
    classes.Add<TRdPaintBox>(L"TRdPaintBox");
    classes.Add<TRdPanel>(L"TRdPanel");
    classes.Add<TRdProgressBar>(L"TRdProgressBar");
    classes.Add<TRdScrollBar>(L"TRdScrollBar");
    classes.Add<TRdScrollBarEx>(L"TRdScrollBarEx");
    classes.Add<TRdStretchImage>(L"TRdStretchImage");
    classes.Add<TRdTimer>(L"TRdTimer");
    classes.Add<TTransparentLabel>(L"TLabel");
}

} // namespace vexo
