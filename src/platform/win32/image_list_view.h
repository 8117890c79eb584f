#pragma once
// The view of an image list: a system image list holding the program's pictures.
#include "platform/win32/handles.h"
#include "ui/image_list.h"

namespace win32 {

class ImageListView : public ui::ComponentView {
 public:
  explicit ImageListView(const ui::TImageList& images);

  void Changed(ui::Aspect) override {}
  HIMAGELIST Handle() const { return list_.get(); }

 private:
  UniqueImageList list_;
};

}  // namespace win32
