#include "platform/ui/TClientDataSet.h"

#include "platform/EBase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// ---- TField

QString TField::FieldName() const
{
    return m_dataSet->m_campos.at(m_indice).nome;
}

QVariant TField::Value() const
{
    return m_dataSet->valorAtual(m_indice);
}

QString TField::AsString() const
{
    return Value().toString();
}

int TField::AsInteger() const
{
    const QVariant valor = Value();
    if (valor.isNull())
        return 0;
    bool ok = false;
    const int numero = valor.toString().trimmed().toInt(&ok);
    if (!ok && valor.metaType().id() == QMetaType::QString)
        throw EBase(u"'%1' não é um valor inteiro válido"_s.arg(valor.toString()));
    return ok ? numero : valor.toInt();
}

double TField::AsFloat() const
{
    return Value().toDouble();
}

void TField::setValue(const QVariant &pValor) const
{
    m_dataSet->defineValorAtual(m_indice, pValor);
}

// ---- TClientDataSet

namespace {

int comparaValores(const QVariant &pA, const QVariant &pB)
{
    if (pA.isNull() || pB.isNull())
        return int(!pA.isNull()) - int(!pB.isNull()); // nulls first
    if (pA.metaType().id() == QMetaType::QString || pB.metaType().id() == QMetaType::QString)
        return QString::localeAwareCompare(pA.toString(), pB.toString());
    const QPartialOrdering ordem = QVariant::compare(pA, pB);
    if (ordem == QPartialOrdering::Less)
        return -1;
    if (ordem == QPartialOrdering::Greater)
        return 1;
    return 0;
}

QString msgCampoNaoEncontrado(const QString &pNome)
{
    return u"Campo '%1' não encontrado"_s.arg(pNome);
}

} // namespace

TClientDataSet::TClientDataSet(QObject *pParent)
    : QObject(pParent)
{}

TClientDataSet::~TClientDataSet() = default;

void TClientDataSet::AddField(const QString &pNome, QMetaType::Type pTipo)
{
    if (Active())
        throw EBase(u"Não é possível executar essa operação em um conjunto de dados aberto"_s);
    m_campos.push_back({pNome, pTipo});
}

void TClientDataSet::CreateDataSet()
{
    m_linhas.clear();
    Open();
}

void TClientDataSet::Open()
{
    if (Active())
        return;
    m_estado = TDataSetState::dsBrowse;
    reordena();
    vaiPara(0);
    avisaDados();
}

void TClientDataSet::Close()
{
    m_estado = TDataSetState::dsInactive;
    m_ordem.clear();
    m_atual = -1;
    m_eof = m_bof = true;
    avisaDados();
}

void TClientDataSet::exigeAberto() const
{
    if (!Active())
        throw EBase(u"Não é possível executar essa operação em um conjunto de dados fechado"_s);
}

int TClientDataSet::indiceCampo(const QString &pNome) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nome.compare(pNome, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TField TClientDataSet::Fields(int pIndice)
{
    Q_ASSERT_X(pIndice >= 0 && pIndice < FieldCount(), "TClientDataSet::Fields", "no such field");
    return TField(*this, pIndice);
}

TField TClientDataSet::FieldByName(const QString &pNome)
{
    const int indice = indiceCampo(pNome);
    if (indice < 0)
        throw EBase(msgCampoNaoEncontrado(pNome));
    return TField(*this, indice);
}

std::optional<TField> TClientDataSet::FindField(const QString &pNome)
{
    const int indice = indiceCampo(pNome);
    if (indice < 0)
        return std::nullopt;
    return TField(*this, indice);
}

QStringList TClientDataSet::FieldNames() const
{
    QStringList nomes;
    for (const TCampo &campo : m_campos)
        nomes.append(campo.nome);
    return nomes;
}

QMetaType::Type TClientDataSet::FieldType(int pIndice) const
{
    return m_campos.at(pIndice).tipo;
}

QVariant TClientDataSet::valorEm(int pPosicao, int pCampo) const
{
    if (pPosicao < 0 || pPosicao >= RecordCount())
        return {};
    if (pPosicao == m_atual
        && (m_estado == TDataSetState::dsEdit || m_estado == TDataSetState::dsInsert))
        return m_buffer.at(pCampo);
    return m_linhas[m_ordem[pPosicao]].valores.at(pCampo);
}

QVariant TClientDataSet::valorAtual(int pCampo) const
{
    if (m_linhaLeitura >= 0)
        return valorEm(m_linhaLeitura, pCampo);
    if (m_estado == TDataSetState::dsEdit || m_estado == TDataSetState::dsInsert)
        return m_buffer.at(pCampo);
    return valorEm(m_atual, pCampo);
}

void TClientDataSet::defineValorAtual(int pCampo, const QVariant &pValor)
{
    if (m_estado != TDataSetState::dsEdit && m_estado != TDataSetState::dsInsert)
        throw EBase(u"Conjunto de dados não está em modo de edição ou inserção"_s);
    QVariant valor = pValor;
    if (!valor.isNull() && !valor.convert(QMetaType(m_campos.at(pCampo).tipo)))
        throw EBase(u"Valor inválido para o campo '%1'"_s.arg(m_campos.at(pCampo).nome));
    m_buffer[pCampo] = valor;
    if (m_estado == TDataSetState::dsEdit && !ControlsDisabled())
        emit linhaAlterada(m_atual);
}

int TClientDataSet::RecNo() const
{
    if (m_linhaLeitura >= 0)
        return m_linhaLeitura + 1; // the row a grid is painting, as zebra painters expect
    return m_atual < 0 ? 0 : m_atual + 1;
}

void TClientDataSet::garanteNavegacao()
{
    exigeAberto();
    if (m_estado == TDataSetState::dsEdit || m_estado == TDataSetState::dsInsert)
        Post();
}

void TClientDataSet::vaiPara(int pPosicao)
{
    const int antes = m_atual;
    m_atual = m_ordem.empty() ? -1 : std::clamp(pPosicao, 0, RecordCount() - 1);
    m_eof = m_bof = m_ordem.empty();
    if (m_atual != antes)
        avisaPosicao();
}

void TClientDataSet::setRecNo(int pRecNo)
{
    garanteNavegacao();
    vaiPara(pRecNo - 1);
}

void TClientDataSet::First()
{
    garanteNavegacao();
    vaiPara(0);
    m_bof = true;
}

void TClientDataSet::Last()
{
    garanteNavegacao();
    vaiPara(RecordCount() - 1);
    m_eof = true;
}

void TClientDataSet::Next()
{
    garanteNavegacao();
    if (m_atual + 1 >= RecordCount()) {
        m_eof = true;
        return;
    }
    vaiPara(m_atual + 1);
}

void TClientDataSet::Prior()
{
    garanteNavegacao();
    if (m_atual <= 0) {
        m_bof = true;
        return;
    }
    vaiPara(m_atual - 1);
}

void TClientDataSet::Append()
{
    garanteNavegacao();
    m_buffer = QList<QVariant>(FieldCount());
    m_estado = TDataSetState::dsInsert;
}

void TClientDataSet::Edit()
{
    exigeAberto();
    if (m_estado == TDataSetState::dsEdit || m_estado == TDataSetState::dsInsert)
        return;
    if (IsEmpty()) {
        Append(); // as the VCL does on an empty set
        return;
    }
    m_buffer = m_linhas[m_ordem[m_atual]].valores;
    m_estado = TDataSetState::dsEdit;
}

void TClientDataSet::Post()
{
    qint64 id = 0;
    if (m_estado == TDataSetState::dsEdit) {
        TLinha &linha = m_linhas[m_ordem[m_atual]];
        linha.valores = m_buffer;
        id = linha.id;
    } else if (m_estado == TDataSetState::dsInsert) {
        id = m_proximoId++;
        m_linhas.push_back({id, m_buffer});
    } else {
        return;
    }
    m_estado = TDataSetState::dsBrowse;
    m_buffer.clear();
    // The index keeps its order: the row moves to its place and stays current.
    reordena();
    m_atual = posicaoDoId(id);
    m_eof = m_bof = false;
    avisaDados();
    avisaPosicao();
}

void TClientDataSet::Cancel()
{
    if (m_estado != TDataSetState::dsEdit && m_estado != TDataSetState::dsInsert)
        return;
    m_estado = TDataSetState::dsBrowse;
    m_buffer.clear();
    if (!ControlsDisabled())
        emit linhaAlterada(m_atual);
}

void TClientDataSet::Delete()
{
    exigeAberto();
    if (m_estado == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    m_estado = TDataSetState::dsBrowse;
    if (IsEmpty())
        return;
    const std::size_t apagada = m_ordem[m_atual];
    m_linhas.erase(m_linhas.begin() + static_cast<std::ptrdiff_t>(apagada));
    const int posicao = m_atual;
    reordena();
    m_atual = -1;
    vaiPara(posicao);
    avisaDados();
}

TClientDataSet::TBookmark TClientDataSet::GetBookmark() const
{
    return m_atual < 0 ? 0 : m_linhas[m_ordem[m_atual]].id;
}

bool TClientDataSet::BookmarkValid(TBookmark pMarca) const
{
    return Active() && posicaoDoId(pMarca) >= 0;
}

void TClientDataSet::GotoBookmark(TBookmark pMarca)
{
    garanteNavegacao();
    const int posicao = posicaoDoId(pMarca);
    if (posicao < 0)
        throw EBase(u"Registro não encontrado"_s);
    vaiPara(posicao);
}

int TClientDataSet::posicaoDoId(qint64 pId) const
{
    for (std::size_t i = 0; i < m_ordem.size(); ++i)
        if (m_linhas[m_ordem[i]].id == pId)
            return static_cast<int>(i);
    return -1;
}

void TClientDataSet::setIndexFieldNames(const QString &pCampos)
{
    for (const QString &nome : pCampos.split(u';', Qt::SkipEmptyParts))
        if (indiceCampo(nome.trimmed()) < 0)
            throw EBase(msgCampoNaoEncontrado(nome.trimmed()));
    m_indexFieldNames = pCampos;
    m_indexName.clear();
    aplicaIndice();
}

void TClientDataSet::setIndexName(const QString &pNome)
{
    if (!pNome.isEmpty() && !FindIndexDef(pNome))
        throw EBase(u"Índice '%1' não encontrado"_s.arg(pNome));
    m_indexName = pNome;
    m_indexFieldNames.clear();
    aplicaIndice();
}

void TClientDataSet::aplicaIndice()
{
    if (!Active())
        return;
    // The current row stays current; it is only found elsewhere in the new order.
    garanteNavegacao();
    const TBookmark marca = GetBookmark();
    reordena();
    m_atual = std::max(posicaoDoId(marca), IsEmpty() ? -1 : 0);
    avisaDados();
}

void TClientDataSet::AddIndexDef(const TIndexDef &pDef)
{
    for (const QString &nome : pDef.Fields.split(u';', Qt::SkipEmptyParts))
        if (indiceCampo(nome.trimmed()) < 0)
            throw EBase(msgCampoNaoEncontrado(nome.trimmed()));
    m_indexDefs.append(pDef);
}

std::optional<TIndexDef> TClientDataSet::FindIndexDef(const QString &pNome) const
{
    for (const TIndexDef &def : m_indexDefs)
        if (def.Name.compare(pNome, Qt::CaseInsensitive) == 0)
            return def;
    return std::nullopt;
}

void TClientDataSet::reordena()
{
    m_ordem.resize(Active() ? m_linhas.size() : 0);
    for (std::size_t i = 0; i < m_ordem.size(); ++i)
        m_ordem[i] = i;
    QString campos = m_indexFieldNames;
    bool descendente = false;
    if (const auto def = m_indexName.isEmpty() ? std::nullopt : FindIndexDef(m_indexName)) {
        campos = def->Fields;
        descendente = def->Descending;
    }
    std::vector<int> chaves;
    for (const QString &nome : campos.split(u';', Qt::SkipEmptyParts))
        chaves.push_back(indiceCampo(nome.trimmed()));
    if (chaves.empty())
        return; // the order the rows were added in
    std::stable_sort(m_ordem.begin(), m_ordem.end(), [&](std::size_t pA, std::size_t pB) {
        for (const int chave : chaves) {
            const int c =
                comparaValores(m_linhas[pA].valores.at(chave), m_linhas[pB].valores.at(chave));
            if (c != 0)
                return descendente ? c > 0 : c < 0;
        }
        return false;
    });
}

void TClientDataSet::DisableControls()
{
    ++m_controlesDesligados;
}

void TClientDataSet::EnableControls()
{
    if (m_controlesDesligados == 0 || --m_controlesDesligados > 0)
        return;
    if (std::exchange(m_pendenteDados, false))
        emit dadosAlterados();
    if (std::exchange(m_pendentePosicao, false))
        emit posicaoAlterada();
}

void TClientDataSet::avisaDados()
{
    if (ControlsDisabled())
        m_pendenteDados = true;
    else
        emit dadosAlterados();
}

void TClientDataSet::avisaPosicao()
{
    if (ControlsDisabled())
        m_pendentePosicao = true;
    else
        emit posicaoAlterada();
}
