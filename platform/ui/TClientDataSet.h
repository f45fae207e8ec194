#pragma once
// In-memory data set in place of the VCL client dataset: typed fields, a current row with edit
// and post, bookmarks, and indices (ascending field lists, named index definitions that may be
// descending). Grids show it through TDBGrid; the rows stay in the set, not in the grid.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class TClientDataSet;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

/// An index definition; `Fields` is a ";"-separated list.
struct TIndexDef
{
    QString Name;
    QString Fields;
    bool Descending = false; // the ixDescending option: every field sorts descending
};

/// A field of the current row, read and written by name as the VCL fields are.
class TField
{
public:
    TField(TClientDataSet &pDataSet, int pIndice)
        : m_dataSet(&pDataSet)
        , m_indice(pIndice)
    {}
    QString FieldName() const;
    int Index() const { return m_indice; }
    QVariant Value() const;
    bool IsNull() const { return Value().isNull(); }
    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    /// Writing needs the set in edit or insert state, else it throws.
    void setValue(const QVariant &pValor) const;
    void setAsString(const QString &pValor) const { setValue(pValor); }
    void setAsInteger(int pValor) const { setValue(pValor); }
    void Clear() const { setValue(QVariant()); }

private:
    TClientDataSet *m_dataSet;
    int m_indice;
};

class TClientDataSet : public QObject
{
    Q_OBJECT
public:
    using TBookmark = qint64;

    explicit TClientDataSet(QObject *pParent = nullptr);
    ~TClientDataSet() override;

    // Structure: fields are defined while the set is closed.
    void AddField(const QString &pNome, QMetaType::Type pTipo = QMetaType::QString);
    /// Opens the set empty with the fields defined.
    void CreateDataSet();
    void Open();
    void Close();
    bool Active() const { return m_estado != TDataSetState::dsInactive; }
    TDataSetState State() const { return m_estado; }

    int FieldCount() const { return static_cast<int>(m_campos.size()); }
    TField Fields(int pIndice);
    /// Throws when there is no field of that name (compared ignoring case).
    TField FieldByName(const QString &pNome);
    std::optional<TField> FindField(const QString &pNome);
    QStringList FieldNames() const;
    QMetaType::Type FieldType(int pIndice) const;

    // Navigation; moving posts a pending edit, as the VCL does.
    int RecordCount() const { return static_cast<int>(m_ordem.size()); }
    bool IsEmpty() const { return m_ordem.empty(); }
    /// 1-based position in the current order; 0 when there is no row.
    int RecNo() const;
    void setRecNo(int pRecNo);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }

    // Editing.
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    // Bookmarks name a row whatever the order.
    TBookmark GetBookmark() const;
    bool BookmarkValid(TBookmark pMarca) const;
    void GotoBookmark(TBookmark pMarca);

    // Indices. Setting the field names clears the index name and the other way round.
    QString IndexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString &pCampos);
    QString IndexName() const { return m_indexName; }
    void setIndexName(const QString &pNome);
    const QList<TIndexDef> &IndexDefs() const { return m_indexDefs; }
    void AddIndexDef(const TIndexDef &pDef);
    std::optional<TIndexDef> FindIndexDef(const QString &pNome) const;

    // While controls are disabled, grids are not told of changes; they catch up on enable.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_controlesDesligados > 0; }

    /// Reads fields of the row at a 0-based position while a grid paints it, leaving the
    /// current row where it is; -1 goes back to the current row.
    void defineLinhaLeitura(int pPosicao) { m_linhaLeitura = pPosicao; }
    /// The value at a 0-based position of the current order.
    QVariant valorEm(int pPosicao, int pCampo) const;

signals:
    void dadosAlterados();   // rows, order or structure changed
    void posicaoAlterada();  // the current row moved
    void linhaAlterada(int); // the row at that 0-based position changed its values

private:
    friend class TField;
    struct TCampo
    {
        QString nome;
        QMetaType::Type tipo;
    };
    struct TLinha
    {
        qint64 id;
        QList<QVariant> valores;
    };

    int indiceCampo(const QString &pNome) const;
    QVariant valorAtual(int pCampo) const;
    void defineValorAtual(int pCampo, const QVariant &pValor);
    void garanteNavegacao();
    void exigeAberto() const;
    void reordena();
    void aplicaIndice();
    void vaiPara(int pPosicao);
    int posicaoDoId(qint64 pId) const;
    void avisaDados();
    void avisaPosicao();

    std::vector<TCampo> m_campos;
    std::vector<TLinha> m_linhas;     // in the order they were added
    std::vector<std::size_t> m_ordem; // positions in m_linhas, in the current index's order
    int m_atual = -1;                 // position in m_ordem
    int m_linhaLeitura = -1;
    bool m_eof = true;
    bool m_bof = true;
    TDataSetState m_estado = TDataSetState::dsInactive;
    QList<QVariant> m_buffer; // the row being edited or inserted
    qint64 m_proximoId = 1;
    QString m_indexFieldNames;
    QString m_indexName;
    QList<TIndexDef> m_indexDefs;
    int m_controlesDesligados = 0;
    bool m_pendenteDados = false;
    bool m_pendentePosicao = false;
};
