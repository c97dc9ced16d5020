// The print preview of the Qt display: a report's SVG page files drawn by
// PageDrawing (as the printer and the PDF draw them), a page list, the zoom (whole page, page width, 50 to 200 %),
// printing and the report's extra menu items.
//
//   Preview p;  p.pages = {...};  p.items = {"Exportacion"};
//   PreviewDialog dialog(p, parent);
//   dialog.exec();                      // the clerk pages, zooms, then prints, chooses an item or closes
//   dialog.action();                    // {kItem, 1}
//   dialog.Keep();                      // p.zoom, p.page, p.geometry, p.maximized as the clerk left them
//
// Printing itself is not done here: the dialog answers kPrint with the chosen
// printer, and the class library's preview prints the same page files.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "platform/ui/preview.h"

class QComboBox;
class QLabel;
class QListWidget;
class QScrollArea;

namespace kper::ui {

class PageDrawing;
class PreviewPage;

class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  PreviewDialog(const Preview& preview, QWidget* parent);
  ~PreviewDialog() override;

  PreviewAction action() const { return action_; }
  // Writes the zoom, the page and the window's place back into `preview`.
  void Keep(Preview& preview) const;
  // Shows the dialog as a screenshot wants it (its size settled, the page drawn).
  void Settle();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void ShowPage(int page);
  void ApplyZoom();
  void Finish(PreviewAction action);

  Preview preview_;
  PreviewAction action_;
  std::vector<std::unique_ptr<PageDrawing>> renderers_;  // null: a page that cannot be read
  QScrollArea* scroll_ = nullptr;
  PreviewPage* page_ = nullptr;
  QListWidget* page_list_ = nullptr;
  QComboBox* zoom_ = nullptr;
  QComboBox* printers_ = nullptr;
  QLabel* page_label_ = nullptr;
  int zoom_value_ = kZoomPageWidth;
  int current_ = 1;
};

}  // namespace kper::ui
