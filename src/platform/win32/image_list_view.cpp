/*
 * Fills a system image list with one drawn picture for each index of the model's image list, at
 * the model's width and height.
 */
#include "platform/win32/image_list_view.h"

#include "platform/win32/pictures.h"

namespace win32 {

ImageListView::ImageListView(const ui::TImageList& images)
    : list_(ImageList_Create(images.Width(), images.Height(), ILC_COLOR24 | ILC_MASK, images.Count(), 0)) {
  for (int index = 0; index < images.Count(); ++index) {
    UniqueBitmap image = DrawToolImage(index);
    ImageList_AddMasked(list_.get(), image.get(), ImageBackground);
  }
}

}  // namespace win32
