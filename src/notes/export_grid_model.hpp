#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <vector>

#include "core/spreadsheet_export.hpp"

namespace quarvesto {

// The columns of the export window's grid, left to right: the row number, then
// the sixteen cells of an export row in their order.
struct ExportColumn {
  const char* name;
  const char* header;
  int width;
  bool readOnly;
};

inline constexpr ExportColumn kExportColumns[] = {
    {"colNum", "N.", 60, true},
    {"colNumNota", "Nota Spese n.", 150, true},
    {"colData", "Data emissione", 140, true},
    {"colDataPar", "Data partenza", 140, true},
    {"colDataRie", "Data rientro", 140, true},
    {"colUfficio", "Ufficio emittente", 250, true},
    {"colDipendente", "Dipendente", 250, false},
    {"colTelCel", "Tel. cellulare", 150, false},
    {"colIban", "IBAN", 220, false},
    {"colCodFisc", "Codice fiscale", 200, false},
    {"colScopo", "Scopo del viaggio", 280, false},
    {"colDestinazione", "Destinazione", 280, false},
    {"colItinerario", "Itinerario", 280, false},
    {"colMezzi", "Mezzi di trasporto", 280, false},
    {"colAnnotazioni", "Annotazioni", 280, false},
    {"colTotAllegati", "N. totale allegati", 140, false},
    {"colImportoTot", "Totale spese", 150, false},
};
static_assert(std::size(kExportColumns) == std::tuple_size_v<ExportRow> + 1,
              "each value of ExportRow needs its column here, after the row number's");

// The rows of the export window's grid. It starts with the ten empty rows of
// the window's design; once the archive is read it holds one row per record,
// numbered by position. What is typed into a cell stays in the grid: the export
// writes it, the archive never sees it.
class ExportGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The header role that gives a column's name ("colDipendente").
  static constexpr int kColumnNameRole = Qt::UserRole;

  explicit ExportGridModel(QObject* parent = nullptr);

  // The rows of the first `read.size()` records, and empty unnumbered rows up
  // to `records` when fewer could be read.
  void setRecords(std::vector<ExportRow> read, std::size_t records);
  const std::vector<ExportRow>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ExportRow> rows_;
  std::size_t numbered_ = 0;
};

}  // namespace quarvesto
