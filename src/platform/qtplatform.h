#pragma once
// The desktop implementation of the platform seam.

#include <memory>

#include "platform/platform.h"

class QPrinter;

namespace veltrace {

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;

    QSize pageSize() override;
    bool selectPrinter(QWidget* parent) override;
    bool printImage(const QImage& image) override;
    QPainter* beginDocument() override;
    bool endDocument() override;
    void abortDocument() override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

class QtPlatform : public Platform {
public:
    Answer showMessage(QWidget* parent, const Message& message) override;
    std::optional<QString> showOpen(QWidget* parent, const CommonDialog& dialog) override;
    std::optional<QString> showSave(QWidget* parent, const CommonDialog& dialog) override;
    Printer& printer() override { return printer_; }
    QImage captureScreen() override;

private:
    QtPrinter printer_;
};

// "DEZavu(*.qbx)|*.qbx" as a Qt name filter: "DEZavu(*.qbx) (*.qbx)".
QString qtNameFilter(const QString& filter);

}  // namespace veltrace
