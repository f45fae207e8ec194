#include "sales/screens/AlteraKit.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Produto.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "catalog/products/PesqProd.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum ColunaAlteraKit {
    g_colCodigoAlteraKit,
    g_colDescricaoAlteraKit,
    g_colQuantAlteraKit,
    g_colPrecoAlteraKit
};

// The number columns: shown right-aligned in their display format; the quantity column takes
// only digits and the decimal comma.
class TDelegadoNumeroAlteraKit : public QStyledItemDelegate
{
public:
    TDelegadoNumeroAlteraKit(const QString &pMascara, bool pEditaQuantidade,
                             const QString &pMascaraZero, QObject *pPai)
        : QStyledItemDelegate(pPai)
        , m_mascara(pMascara)
        , m_mascaraZero(pMascaraZero)
        , m_editaQuantidade(pEditaQuantidade)
    {}
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &pOpcao,
                          const QModelIndex &pIndice) const override
    {
        auto *editor =
            qobject_cast<QLineEdit *>(QStyledItemDelegate::createEditor(pPai, pOpcao, pIndice));
        if (editor && m_editaQuantidade)
            editor->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), editor));
        return editor;
    }
    QString displayText(const QVariant &pValor, const QLocale &) const override
    {
        const QString texto = pValor.toString();
        if (texto.trimmed().isEmpty())
            return {};
        double valor = 0;
        try {
            valor = funcoes::TextoParaValor(texto.trimmed());
        } catch (const EBase &) {
            // Not a number: zero in the quantity format.
            return formata(m_mascaraZero, 0);
        }
        return formata(m_mascara, valor);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *pOpcao, const QModelIndex &pIndice) const override
    {
        QStyledItemDelegate::initStyleOption(pOpcao, pIndice);
        pOpcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    static QString formata(const QString &pMascara, double pValor)
    {
        return pMascara.isEmpty() ? TFormatoNumero::FloatToStr(pValor)
                                  : TFormatoNumero::FormatFloat(pMascara, pValor);
    }

    QString m_mascara;
    QString m_mascaraZero;
    bool m_editaQuantidade;
};

QString umValorAlteraKit(TFbConexao &pConexao, const QString &pSql)
{
    TQueryBdeDbExpress qry(pConexao);
    qry.SQL(pSql);
    qry.Open();
    return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
}

// Caption of a search key of the product search settings -> product column.
QString colunaDaChaveAlteraKit(const QString &pChave)
{
    const QString chave = pChave.trimmed();
    if (chave == u"Código Produto"_s)
        return u"CODPROD"_s;
    if (chave == u"Referência"_s)
        return u"REFERENCIA"_s;
    if (chave == u"Referência Fabricante"_s)
        return u"REFFABRICANTE"_s;
    return {};
}

} // namespace

TFAlteraKit::TFAlteraKit(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"FAlteraKit"_s);
    setWindowTitle(u"Componentes do Kit"_s);
    setModal(true);

    CodKit = new QLineEdit(this);
    CodKit->setObjectName(u"CodKit"_s);
    CodKit->setReadOnly(true);
    DescricaoKit = new QLineEdit(this);
    DescricaoKit->setObjectName(u"DescricaoKit"_s);
    DescricaoKit->setReadOnly(true);
    GridItens = new QTableWidget(1, 4, this);
    GridItens->setObjectName(u"GridItens"_s);
    GridItens->setHorizontalHeaderLabels(
        {u"Código"_s, u"Descrição Produto"_s, u"Quantidade"_s, u"Preço Unit."_s});
    GridItens->horizontalHeader()->setSectionResizeMode(g_colDescricaoAlteraKit,
                                                        QHeaderView::Stretch);
    QFont titulos = GridItens->horizontalHeader()->font();
    titulos.setBold(true);
    GridItens->horizontalHeader()->setFont(titulos);
    GridItens->installEventFilter(this);
    LbExclui = new QLabel(u"[Delete] - Exclui o item"_s, this);
    LbInclui = new QLabel(u"[Insert] - Inclui linha no grid"_s, this);
    BtSalvar = new QPushButton(u"&OK"_s, this);
    BtSalvar->setObjectName(u"BtSalvar"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton *b : {BtSalvar, BtCancelar})
        b->setAutoDefault(false);

    auto *kit = new QHBoxLayout;
    kit->addWidget(CodKit);
    kit->addWidget(DescricaoKit, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(LbExclui);
    botoes->addWidget(LbInclui);
    botoes->addStretch();
    botoes->addWidget(BtSalvar);
    botoes->addWidget(BtCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kit);
    layout->addWidget(GridItens, 1);
    layout->addLayout(botoes);
    resize(620, 340);

    connect(BtSalvar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtSalvarClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);

    PesquisaProduto = [this]() -> QString {
        if (PesqProd::FPesqProduto) // one search at a time
            return {};
        TFPesqProduto pesquisa(vConexao, this);
        pesquisa.exec();
        return PesqProd::vPesqCodProd;
    };
    MMascQuant = umValorAlteraKit(vConexao, u"select first 1 MASCQUANT from PARAFAT"_s);
    MMascPreco = umValorAlteraKit(vConexao, u"select first 1 MASCPRECO from PARAFAT"_s);
    GridItens->setItemDelegateForColumn(
        g_colQuantAlteraKit, new TDelegadoNumeroAlteraKit(MMascQuant, true, MMascQuant, GridItens));
    GridItens->setItemDelegateForColumn(
        g_colPrecoAlteraKit, new TDelegadoNumeroAlteraKit(MMascPreco, false, MMascQuant, GridItens));
}

TComponentesKit TFAlteraKit::FRetornaComponentes(const QString &VFCodKit,
                                                 const TComponentesKit &VFComponentesKit,
                                                 bool VFAltera)
{
    Prepara(VFCodKit, VFComponentesKit, VFAltera);
    if (exec() != QDialog::Accepted)
        return VFComponentesKit;
    return MontaLista();
}

void TFAlteraKit::Prepara(const QString &VFCodKit, const TComponentesKit &VFComponentesKit,
                          bool VFAltera)
{
    MAltera = VFAltera;
    CodKit->setText(VFCodKit);
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"select DESCRICAO from PRODUTO where CODPROD = :COD"_s);
        qry.ParamByName(u"COD"_s).AsString(VFCodKit);
        qry.Open();
        DescricaoKit->setText(qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString());
    }
    GridItens->clearContents();
    GridItens->setRowCount(std::max(1, VFComponentesKit.Count()));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select DESCRICAO from PRODUTO where CODPROD = :COD"_s);
    for (int i = 0; i < VFComponentesKit.Count(); ++i) {
        const TComponenteKit &c = *VFComponentesKit.getComponenteKit(i);
        qry.ParamByName(u"COD"_s).AsString(c.CodigoProduto);
        qry.Open();
        defineTexto(i, g_colCodigoAlteraKit, c.CodigoProduto);
        defineTexto(i, g_colDescricaoAlteraKit,
                    qry.Eof() ? QString() : qry.FieldByName(u"DESCRICAO"_s).AsString());
        // In the program's number format, which OK reads back.
        defineTexto(i, g_colQuantAlteraKit, TFormatoNumero::FloatToStr(c.Quantidade));
        defineTexto(i, g_colPrecoAlteraKit, TFormatoNumero::FloatToStr(c.Preco));
        qry.Close();
    }
    LbExclui->setVisible(MAltera);
    LbInclui->setVisible(MAltera);
    BtSalvar->setEnabled(MAltera);
    GridItens->setEditTriggers(MAltera ? QAbstractItemView::AllEditTriggers
                                       : QAbstractItemView::NoEditTriggers);
}

TComponentesKit TFAlteraKit::MontaLista() const
{
    TComponentesKit lista;
    for (int i = 0; i < GridItens->rowCount(); ++i) {
        if (texto(i, g_colCodigoAlteraKit).trimmed().isEmpty())
            continue;
        auto c = std::make_unique<TComponenteKit>();
        c->CodigoProduto = texto(i, g_colCodigoAlteraKit).trimmed();
        c->Quantidade = funcoes::TextoParaValor(texto(i, g_colQuantAlteraKit));
        c->Preco = funcoes::TextoParaValor(texto(i, g_colPrecoAlteraKit));
        lista.Add(std::move(c));
    }
    return lista;
}

QString TFAlteraKit::colunaPreco() const
{
    const QString tabela = MTela == TTelaSelf::tsOrc ? u"PARAORC"_s : u"PARAPDV"_s;
    const int precoKit =
        umValorAlteraKit(vConexao, u"select first 1 PRECOKIT from "_s + tabela).toInt();
    switch (precoKit) {
    case 2:
        return u"PRECO2"_s;
    case 3:
        return u"PRECO3"_s;
    case 4:
        return u"PRECO4"_s;
    default:
        return u"PRECO"_s;
    }
}

bool TFAlteraKit::ResolveProduto(int pLinha)
{
    const QString codigo = texto(pLinha, g_colCodigoAlteraKit).trimmed().toUpper();
    if (codigo.isEmpty())
        return true;
    GridItens->setCurrentCell(pLinha,
                              GridItens->currentColumn() < 0 ? 0 : GridItens->currentColumn());

    QStringList colunas;
    {
        TQueryBdeDbExpress par(vConexao);
        par.SQL(u"select first 1 CHAVE1, CHAVE2, CHAVE3 from PARAPESQ"_s);
        par.Open();
        if (!par.Eof())
            for (const QString &campo : {u"CHAVE1"_s, u"CHAVE2"_s, u"CHAVE3"_s}) {
                const QString coluna = colunaDaChaveAlteraKit(par.FieldByName(campo).AsString());
                if (!coluna.isEmpty() && !colunas.contains(coluna))
                    colunas << coluna;
            }
    }
    // A row already resolved holds a product code: try it first.
    if (!texto(pLinha, g_colDescricaoAlteraKit).trimmed().isEmpty()
        && colunas.contains(u"CODPROD"_s))
        colunas.move(colunas.indexOf(u"CODPROD"_s), 0);

    const QString preco = colunaPreco();
    TQueryBdeDbExpress qry(vConexao);
    bool achou = false;
    for (const QString &coluna : colunas) {
        qry.SQL(u"select first 1 P.*, P."_s + preco + u" as PRECOKIT from PRODUTO P where P."_s
                + coluna + u" = :VALOR and coalesce(P.ATIVO, '') <> 'N'"_s);
        qry.ParamByName(u"VALOR"_s)
            .AsString(coluna == u"CODPROD"_s ? funcoes::StrZero(codigo, 6) : codigo.left(20));
        qry.Open();
        if (!qry.Eof()) {
            achou = true;
            break;
        }
    }
    const auto recusa = [&](const QString &pMensagem, bool pInformacao = false) {
        if (pInformacao)
            TMessageUtil::Informacao(pMensagem);
        else
            TMessageUtil::Alerta(pMensagem);
        limpaLinha(pLinha);
        return false;
    };
    if (!achou)
        return recusa(u"Produto não encontrado."_s);
    const auto campo = [&](const QString &pNome) {
        return qry.FieldByName(pNome).AsString().trimmed();
    };
    const QString codProd = campo(u"CODPROD"_s);
    const QString descricao = campo(u"DESCRICAO"_s);
    if (campo(u"PRODBLOQUEADO"_s) == u"S"_s)
        return recusa(u"Produto bloqueado para venda."_s);
    if (qry.FieldByName(u"GRADE"_s).AsInteger() >= 1)
        return recusa(
            u"Este produto controla grade e não poderá fazer parte da composição de um kit."_s);
    if (campo(u"CONTROLESERIE"_s) == u"S"_s)
        return recusa(
            u"Este produto controla série e não poderá fazer parte da composição de um kit."_s);
    if (campo(u"CONTROLELOTE"_s) == u"S"_s)
        return recusa(
            u"Este produto controla lote e não poderá fazer parte da composição de um kit."_s);
    const QString codBaixa = campo(u"CODPRODBAIXA"_s);
    if (!codBaixa.isEmpty()) {
        TQueryBdeDbExpress baixa(vConexao);
        baixa.SQL(u"select DESCRICAO from PRODUTO where CODPROD = :COD"_s);
        baixa.ParamByName(u"COD"_s).AsString(codBaixa);
        baixa.Open();
        const QString descBaixa =
            baixa.Eof() ? QString() : baixa.FieldByName(u"DESCRICAO"_s).AsString();
        return recusa(u"O Produto "_s + codProd + u" - "_s + descricao
                          + u" não poderá ser utilizado, "_s + u"\r"_s
                          + u"pois o mesmo baixa o produto "_s + codBaixa + u" - "_s + descBaixa
                          + u"."_s,
                      true);
    }
    {
        TQueryBdeDbExpress kit(vConexao);
        // Kits moved from KITPADRAO to KITCAB; an old database may still hold the former.
        const bool antiga = kit.TabelaExiste(u"KITPADRAO"_s);
        kit.SQL(u"select first 1 1 from KITCAB where CODPROD = :COD"_s
                + (antiga ? u" union all select first 1 1 from KITPADRAO where CODKIT = :COD"_s
                          : QString()));
        kit.ParamByName(u"COD"_s).AsString(codProd);
        kit.Open();
        if (!kit.Eof())
            return recusa(
                u"Este produto é um kit é não poderá fazer parte da composição de um kit."_s);
    }
    const QString tipo = campo(u"CODTIPOPRODUTO"_s);
    if (tipo == u"07"_s || tipo == u"08"_s)
        return recusa(
            u"Este produto é somente para uso e consumo não podendo ser comercializado."_s);
    if (MTela == TTelaSelf::tsNf
        && (qry.FieldByName(u"FATORCONVERSAO"_s).AsFloat() == 0 || campo(u"MULTDIVIDE"_s).isEmpty())
        && campo(u"UNIDADEENT"_s) != campo(u"UNIDADESAIDA"_s))
        return recusa(
            u"O produto possui fator de conversão zerado ou em branco e possui unidade de "
            "entrada\n\rdiferente da unidade de saída. O produto deve ser desativado e "
            "cadastrado novamente."_s);
    if (codProd == CodKit->text().trimmed())
        return recusa(u"Produto não pode ser o mesmo produto do kit."_s);
    const QString digitado = funcoes::StrZero(codigo, 6);
    for (int i = 0; i < GridItens->rowCount(); ++i)
        if (i != pLinha && texto(i, g_colCodigoAlteraKit).trimmed() == digitado) {
            TMessageUtil::Alerta(u"Produto já informado para essa listagem."_s);
            GridItens->setCurrentCell(pLinha, g_colCodigoAlteraKit);
            return false;
        }
    defineTexto(pLinha, g_colCodigoAlteraKit, codProd);
    defineTexto(pLinha, g_colDescricaoAlteraKit, descricao);
    defineTexto(pLinha, g_colPrecoAlteraKit,
                QString::number(qry.FieldByName(u"PRECOKIT"_s).AsFloat()));
    return true;
}

bool TFAlteraKit::ValidaQuantidade(int pLinha)
{
    if (texto(pLinha, g_colCodigoAlteraKit).trimmed().isEmpty())
        return true;
    const QString quantidade = texto(pLinha, g_colQuantAlteraKit).trimmed();
    double valor = 0;
    try {
        valor = funcoes::TextoParaValor(quantidade);
    } catch (const EBase &) {
        valor = 0;
    }
    if (quantidade.isEmpty() || valor == 0) {
        TMessageUtil::Informacao(
            u"Atenção! Valor não permitido.\rA quantidade deve ser maior que zero!"_s);
        defineTexto(pLinha, g_colQuantAlteraKit, QString());
        GridItens->setCurrentCell(pLinha, g_colQuantAlteraKit);
        return false;
    }
    if (!ResolveProduto(pLinha))
        return false;
    if (!funcoes::ValidaQuantidadeFracionada(texto(pLinha, g_colCodigoAlteraKit), quantidade,
                                             vConexao)) {
        defineTexto(pLinha, g_colQuantAlteraKit, QString());
        GridItens->setCurrentCell(pLinha, g_colQuantAlteraKit);
        return false;
    }
    return true;
}

void TFAlteraKit::BtSalvarClick()
{
    for (int i = 0; i < GridItens->rowCount(); ++i)
        if (!ResolveProduto(i) || !ValidaQuantidade(i))
            return;
    accept();
}

void TFAlteraKit::ExcluiLinha()
{
    // A cell being edited keeps Delete for its text.
    QWidget *foco = QApplication::focusWidget();
    if (!MAltera || (foco && GridItens->viewport()->isAncestorOf(foco)))
        return;
    const int linha = GridItens->currentRow();
    if (linha < 0 || (GridItens->rowCount() == 1 && linhaEmBranco(0)))
        return;
    if (!TMessageUtil::Pergunta(u"Confirma exclusão da linha?"_s))
        return;
    if (GridItens->rowCount() == 1)
        limpaLinha(0);
    else
        GridItens->removeRow(linha);
}

void TFAlteraKit::IncluiLinha()
{
    const int ultima = GridItens->rowCount() - 1;
    if (!MAltera || linhaEmBranco(ultima))
        return;
    GridItens->insertRow(ultima + 1);
    GridItens->setCurrentCell(ultima + 1, g_colCodigoAlteraKit);
}

QString TFAlteraKit::texto(int pLinha, int pColuna) const
{
    const QTableWidgetItem *item = GridItens->item(pLinha, pColuna);
    return item ? item->text() : QString();
}

void TFAlteraKit::defineTexto(int pLinha, int pColuna, const QString &pTexto)
{
    QTableWidgetItem *item = GridItens->item(pLinha, pColuna);
    if (!item) {
        item = new QTableWidgetItem;
        if (pColuna == g_colDescricaoAlteraKit || pColuna == g_colPrecoAlteraKit)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        if (pColuna == g_colQuantAlteraKit || pColuna == g_colPrecoAlteraKit)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GridItens->setItem(pLinha, pColuna, item);
    }
    item->setText(pTexto);
}

void TFAlteraKit::limpaLinha(int pLinha)
{
    for (int c = 0; c < GridItens->columnCount(); ++c)
        defineTexto(pLinha, c, QString());
}

bool TFAlteraKit::linhaEmBranco(int pLinha) const
{
    return texto(pLinha, g_colCodigoAlteraKit).trimmed().isEmpty()
           && texto(pLinha, g_colDescricaoAlteraKit).trimmed().isEmpty()
           && texto(pLinha, g_colQuantAlteraKit).trimmed().isEmpty();
}

void TFAlteraKit::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] { TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle()); });
}

bool TFAlteraKit::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == GridItens && pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        const int linha = GridItens->currentRow();
        const int coluna = GridItens->currentColumn();
        if (tecla == Qt::Key_Insert) {
            protegido(this, [&] { IncluiLinha(); });
            return true;
        }
        if (tecla == Qt::Key_Delete) {
            protegido(this, [&] { ExcluiLinha(); });
            return true;
        }
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && linha >= 0) {
            protegido(this, [&] {
                if (coluna == g_colQuantAlteraKit && !ValidaQuantidade(linha))
                    return;
                if (coluna == g_colCodigoAlteraKit
                    && texto(linha, g_colCodigoAlteraKit).trimmed().isEmpty()) {
                    const QString escolhido = PesquisaProduto ? PesquisaProduto() : QString();
                    if (escolhido.isEmpty())
                        return;
                    defineTexto(linha, g_colCodigoAlteraKit, escolhido);
                }
                if (coluna == g_colCodigoAlteraKit && !ResolveProduto(linha))
                    return;
                if (coluna < g_colPrecoAlteraKit) {
                    GridItens->setCurrentCell(linha, coluna + 1);
                } else if (linhaEmBranco(linha)) {
                    GridItens->setCurrentCell(linha, g_colCodigoAlteraKit);
                } else if (linha + 1 < GridItens->rowCount()) {
                    GridItens->setCurrentCell(linha + 1, g_colCodigoAlteraKit);
                } else if (MAltera) {
                    GridItens->insertRow(linha + 1);
                    GridItens->setCurrentCell(linha + 1, g_colCodigoAlteraKit);
                }
            });
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
