#include "sales/screens/ImpOrcam.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/ui/TClientDataSet.h"
#include "sales/dav/UDocumentoBO.h"
#include "sales/screens/PesqOrc.h"
#include "sales/screens/ValidaItensOrcamento.h"
#include "stock/serials/ItensImpSeriais.h"
#include "stock/serials/classKit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_mascaraImpOrcam = u"###,##0.00"_s;

/// The hourglass while a check reads the database.
class TCursorEsperaImpOrcam
{
public:
    TCursorEsperaImpOrcam() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEsperaImpOrcam() { QApplication::restoreOverrideCursor(); }
    TCursorEsperaImpOrcam(const TCursorEsperaImpOrcam &) = delete;
    TCursorEsperaImpOrcam &operator=(const TCursorEsperaImpOrcam &) = delete;
};

} // namespace

TFImpOrcam::TFImpOrcam(TFbConexao &pConexao, QWidget *pParent)
    : QDialog(pParent), m_conexao(pConexao)
{
    setObjectName(u"FImpOrcam"_s);
    setWindowTitle(u"Importação de Orçamento"_s);
    CodEmpresa = new QLineEdit(this);
    CodEmpresa->setMaxLength(2);
    MostraEmpresa = new QComboBox(this);
    CodOrc = new QLineEdit(this);
    CodOrc->setMaxLength(8);
    NomeCliente = new QLineEdit(this);
    DataOrcamento = new QLineEdit(this);
    TotalOrcamento = new QLineEdit(this);
    CodPrazo = new QLineEdit(this);
    MostraPrazo = new QLineEdit(this);
    NumeroItens = new QLineEdit(this);
    MostraGrupos = new QLineEdit(this);
    for (QLineEdit *e : {NomeCliente, DataOrcamento, TotalOrcamento, CodPrazo, MostraPrazo,
                         NumeroItens, MostraGrupos}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    rgDtEmissao = new QGroupBox(u"Para geração do receber considerar "_s, this);
    rbEmissaoNF = new QRadioButton(u"Data de emissão da NF"_s, rgDtEmissao);
    rbDataOrcamento = new QRadioButton(u"Data do orçamento"_s, rgDtEmissao);
    rbEmissaoNF->setChecked(true);
    auto *datas = new QVBoxLayout(rgDtEmissao);
    datas->addWidget(rbEmissaoNF);
    datas->addWidget(rbDataOrcamento);
    chkAlterarInfoItens = new QCheckBox(u"Alterar informações dos itens"_s, this);
    BtOK = new QPushButton(u"&OK"_s, this);
    BtSair = new QPushButton(u"&Sair"_s, this);
    for (QPushButton *b : {BtOK, BtSair})
        b->setAutoDefault(false);
    auto *nota1 = new QLabel(
        u"Caso o orçamento tenha sido finalizado com prazo de pagamento que NÃO gera parcelas*, "
        "não será importada a forma de pagamento, devendo ser informada manualmente caso seja "
        "necessária a geração da movimentação financeira."_s,
        this);
    auto *nota2 = new QLabel(
        u"Caso o orçamento tenha sido finalizado com prazo de pagamento que gere parcelas*, "
        "ocorrerá a importação para a tela de forma de pagamento, aba receber.\n* Parâmetro "
        "definido em movimentos => orçamentos => orçamentos => botão configurar => parâmetro "
        "'prazos sem parcelas'."_s,
        this);
    for (QLabel *n : {nota1, nota2})
        n->setWordWrap(true);

    auto *form = new QFormLayout;
    auto *linhaEmpresa = new QHBoxLayout;
    linhaEmpresa->addWidget(CodEmpresa);
    linhaEmpresa->addWidget(MostraEmpresa, 1);
    form->addRow(u"Empresa:"_s, linhaEmpresa);
    form->addRow(u"Orçamento:"_s, CodOrc);
    form->addRow(u"Cliente:"_s, NomeCliente);
    form->addRow(u"Data:"_s, DataOrcamento);
    form->addRow(u"Total:"_s, TotalOrcamento);
    auto *linhaPrazo = new QHBoxLayout;
    linhaPrazo->addWidget(CodPrazo);
    linhaPrazo->addWidget(MostraPrazo, 1);
    form->addRow(u"Prazo:"_s, linhaPrazo);
    form->addRow(u"Itens:"_s, NumeroItens);
    form->addRow(u"Grupos:"_s, MostraGrupos);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOK);
    botoes->addWidget(BtSair);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(form);
    principal->addWidget(rgDtEmissao);
    principal->addWidget(chkAlterarInfoItens);
    principal->addWidget(nota1);
    principal->addWidget(nota2);
    principal->addLayout(botoes);

    // FormCreate: the logged branch, the branch list and the kit price list.
    CodEmpresa->setText(funcoes::CodEmpresaAtual);
    TQueryBdeDbExpress filiais(m_conexao);
    filiais.SQL(u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY NOMEEMPRESA"_s);
    filiais.Open();
    for (filiais.First(); !filiais.Eof(); filiais.Next())
        MostraEmpresa->addItem(filiais.FieldByName(u"NOMEEMPRESA"_s).AsString(),
                               filiais.FieldByName(u"CODEMPRESA"_s).AsString());
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(funcoes::CodEmpresaAtual));
    MTipoPreco = parametro(u"SELECT PRECOKIT FROM PARAORC"_s);
    criaItens();

    CodEmpresa->installEventFilter(this);
    CodOrc->installEventFilter(this);
    connect(CodEmpresa, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        CodEmpresa->setText(pTexto.toUpper());
    });
    connect(CodEmpresa, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        const QSignalBlocker bloqueio(MostraEmpresa);
        MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(pTexto.trimmed()));
    });
    connect(MostraEmpresa, &QComboBox::activated, this, [this](int pIndice) {
        CodEmpresa->setText(MostraEmpresa->itemData(pIndice).toString());
    });
    connect(CodOrc, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        if (pTexto.isEmpty())
            limpaDados();
    });
    connect(CodPrazo, &QLineEdit::textChanged, this, [this](const QString &pTexto) {
        TQueryBdeDbExpress q(m_conexao);
        q.SQL(u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
        q.ParamByName(u"CODPRAZO"_s).AsString(pTexto);
        q.Open();
        MostraPrazo->setText(q.IsEmpty() ? QString() : q.FieldByName(u"DESCRICAO"_s).AsString());
    });
    connect(BtOK, &QPushButton::clicked, this, [this] { protegido(this, [&] { BtOKClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFImpOrcam::~TFImpOrcam() = default;

void TFImpOrcam::criaItens()
{
    CDSItens = std::make_unique<TClientDataSet>();
    for (const char16_t *campo : {u"CODPROD", u"CODGRADE", u"DESCRICAO", u"CODEMPRESA", u"CODORC",
                                  u"DATAHORA", u"USUARIO", u"TIPOPRECO", u"PENDENTE",
                                  u"ENTREGUE", u"SEPARADO", u"CONTROLESERIE", u"SERIAIS",
                                  u"CODKIT"})
        CDSItens->AddField(QString::fromUtf16(campo));
    for (const char16_t *campo : {u"QUANTIDADE", u"DESCONTOVLR", u"PRECOUNIT", u"PRECOCUSTO",
                                  u"QUANTIDADEENTREGUE", u"COMPRIMENTO", u"LARGURA", u"TOTAL"})
        CDSItens->AddField(QString::fromUtf16(campo), QMetaType::Double);
    CDSItens->AddField(u"ORDEM"_s, QMetaType::Int);
    CDSItens->CreateDataSet();
    CDSItens->setIndexFieldNames(u"CODPROD;CODGRADE"_s);
}

QString TFImpOrcam::parametro(const QString &pSql) const
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(pSql);
    q.Open();
    return q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
}

QString TFImpOrcam::empresa() const
{
    return CodEmpresa->text().trimmed();
}

TOrcImportado TFImpOrcam::FImportaOrcamento(TTipoImportacao pTipoImportacao)
{
    vTipoImportacao = pTipoImportacao;
    rgDtEmissao->setVisible(pTipoImportacao != tEST);
    const bool df = UFFilialLogada == u"DF"_s;
    chkAlterarInfoItens->setVisible(df);
    if (df)
        chkAlterarInfoItens->setChecked(
            TParametrosBO(m_conexao).getParaDiv(u"PADRAOALTINFOITENSNF"_s).CampoInteger == 1);
    TOrcImportado resposta;
    if (exec() != QDialog::Accepted)
        return resposta;
    resposta.CodOrcamento = CodOrc->text();
    resposta.DtEmissaoReceber = rbEmissaoNF->isChecked();
    resposta.CDSItens = CDSItens->IsEmpty() ? nullptr : CDSItens.get();
    resposta.CodEmpresaOrc = empresa().isEmpty() ? funcoes::CodEmpresaAtual : empresa();
    return resposta;
}

void TFImpOrcam::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        CodOrc->setFocus();
    });
}

void TFImpOrcam::limpaDados()
{
    for (QLineEdit *e : {NomeCliente, DataOrcamento, TotalOrcamento, CodPrazo, NumeroItens,
                         MostraGrupos})
        e->clear();
}

bool TFImpOrcam::recusa(const QString &pMensagem, bool pLimpa)
{
    if (pLimpa)
        CodOrc->clear();
    TMessageUtil::Alerta(pMensagem, CodOrc);
    return false;
}

bool TFImpOrcam::FValidaEmpresa()
{
    if (empresa().isEmpty())
        return true;
    CodEmpresa->setText(funcoes::StrZero(empresa(), 2));
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT 1 FROM FILIAIS WHERE CODEMPRESA = :CODEMPRESA"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
    q.Open();
    if (!q.IsEmpty())
        return true;
    CodEmpresa->clear();
    TMessageUtil::Alerta(u"Empresa não cadastrada!"_s, CodEmpresa);
    return false;
}

bool TFImpOrcam::FValidaOrcamento()
{
    if (CodOrc->text().trimmed().isEmpty()) {
        if (PesquisaOrcamento) {
            CodOrc->setText(PesquisaOrcamento(empresa()));
        } else {
            TFPesqOrc pesquisa(m_conexao, this);
            CodOrc->setText(pesquisa.FPesquisaOrcamento(empresa()));
        }
    }
    if (CodOrc->text().trimmed().isEmpty())
        return recusa(u"Código do orçamento não pode ficar em branco!"_s);
    TCursorEsperaImpOrcam espera;
    CodOrc->setText(funcoes::StrZero(CodOrc->text(), 8));

    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT ORCCABE.CODEMPRESA, ORCCABE.CODORC, ORCCABE.CODCLIENTE, ORCCABE.CODIGOFEED, "
          "ORCCABE.DATAORCAMENTO, ORCCABE.TOTALORCAMENTO, ORCCABE.CODPRAZO, ORCCABE.CODPRAZO2, "
          "ORCCABE.VENDATROCA, ORCCABE.ORCVENDATROCA, ORCCABE.CANCELADO, "
          "ORCCABE.CODMOTIVONAOVENDA, CLIENTE.CLIBLOQUEADO, CLIENTE.NOME AS NOMECLIENTE, "
          "COALESCE(CLIENTE.PRAZOPGTOLIBERADO, '') AS PRAZOPGTOLIBERADO FROM ORCCABE JOIN "
          "CLIENTE ON CLIENTE.CODCLIENTE = ORCCABE.CODCLIENTE WHERE ORCCABE.CODEMPRESA = "
          ":CODEMPRESA AND ORCCABE.CODORC = :CODORC"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
    q.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    q.Open();
    if (q.IsEmpty())
        return recusa(u"Orçamento não localizado!"_s);
    const auto campo = [&](const char16_t *pNome) {
        return q.FieldByName(QString::fromUtf16(pNome)).AsString();
    };
    if (campo(u"CANCELADO") == u"S"_s)
        return recusa(u"Orçamento cancelado. Não será possível importar!"_s);
    const QString liberados = campo(u"PRAZOPGTOLIBERADO").trimmed();
    if (!liberados.isEmpty()) {
        const QString prazo = campo(u"CODPRAZO").trimmed();
        if (prazo.isEmpty() || !liberados.contains(prazo))
            return recusa(u"O prazo de pagamento informado no orçamento \rnão consta no cadastro "
                          "deste cliente."_s);
    }
    const QString feed = campo(u"CODIGOFEED").trimmed();
    if (parametro(u"SELECT IMPORTAORCAMENTOFAT FROM PARATLM"_s) == u"S"_s && feed.isEmpty())
        return recusa(u"Não é possível importar um orçamento não faturado. Passe-o na \r       "
                      "rotina QUENDRIL -> CAIXA DE RECEBIMENTOS SIMPLES."_s);
    if (campo(u"VENDATROCA") == u"T"_s)
        return recusa(u"Este orçamento é de troca, fazendo parte do orçamento de número "_s
                      + campo(u"ORCVENDATROCA")
                      + u" e não pode ser importado diretamente."_s);
    if (campo(u"CLIBLOQUEADO") == u"S"_s
        && parametro(u"SELECT UTILIZACODFEEDNFS FROM PARATLM"_s) != u"S"_s
        && feed != u"0002"_s) {
        bool contra = false;
        for (const QString &prazo : {campo(u"CODPRAZO"), campo(u"CODPRAZO2")}) {
            TQueryBdeDbExpress c(m_conexao);
            c.SQL(u"SELECT CODPRAZO, TIPOVENDA, UTILIZACONVENIO FROM CONDPAG WHERE CODPRAZO = "
                  ":CODPRAZO"_s);
            c.ParamByName(u"CODPRAZO"_s).AsString(prazo);
            c.Open();
            if (!c.IsEmpty() && c.FieldByName(u"CODPRAZO"_s).AsString().trimmed() != u"000"_s
                && c.FieldByName(u"TIPOVENDA"_s).AsInteger() != 3
                && c.FieldByName(u"UTILIZACONVENIO"_s).AsString() != u"S"_s)
                contra = true;
        }
        if (contra)
            return recusa(u"Não é possível importar orçamentos para clientes bloqueados cujo "
                          "prazo de pagamento \rseja diferente de à vista, financeira ou "
                          "convênio."_s);
    }
    if (vTipoImportacao == tPDV
        && !(parametro(u"SELECT NUMPDVIGUALORC FROM PARAFAT"_s) != u"S"_s
             && parametro(u"SELECT NUMERARPDVAUTO FROM PARAFAT"_s) == u"S"_s)) {
        TQueryBdeDbExpress p(m_conexao);
        p.SQL(u"SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO "
              "AND TIPOPEDIDO = '55'"_s);
        p.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
        p.ParamByName(u"CODPEDIDO"_s).AsString(CodOrc->text());
        p.Open();
        if (!p.IsEmpty())
            return recusa(u"Este orçamento não poderá ser importado!\rO PDV está configurado para "
                          "\"o número do PDV ser igual ao do orçamento\",\re já existe um PDV com "
                          "este número."_s,
                          false);
    }
    if (parametro(u"SELECT IMPORCMOTIVONAOVENDA FROM PARAPDV"_s) == u"N"_s
        && !campo(u"CODMOTIVONAOVENDA").trimmed().isEmpty())
        return recusa(u"O sistema está configurado para não permitir a importação de orçamento "
                      "com motivo de não venda."_s,
                      false);
    if (!FOrcamentoNaoImportado())
        return recusa(u"Este orçamento já foi importado!"_s);

    NomeCliente->setText(campo(u"NOMECLIENTE"));
    DataOrcamento->setText(
        q.FieldByName(u"DATAORCAMENTO"_s).AsDate().toString(funcoes::FormatoDataCurta));
    TotalOrcamento->setText(TFormatoNumero::FormatFloat(
        u"0.00"_s, q.FieldByName(u"TOTALORCAMENTO"_s).AsFloat()));
    CodPrazo->setText(campo(u"CODPRAZO"));
    // The quotation with its items, as the document business object loads it.
    const std::optional<TOrccabe> orcamento =
        TDocumentoBO::get().RetornaOrcamento(empresa(), CodOrc->text());
    NumeroItens->setText(
        QString::number(orcamento && orcamento->Itens ? orcamento->Itens->size() : 0));
    TQueryBdeDbExpress grupos(m_conexao);
    grupos.SQL(u"SELECT DISTINCT GRUPROD.DESCRICAO FROM ORCITEM JOIN PRODUTO ON PRODUTO.CODPROD "
               "= ORCITEM.CODPROD JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO WHERE "
               "ORCITEM.CODEMPRESA = :CODEMPRESA AND ORCITEM.CODORC = :CODORC"_s);
    grupos.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
    grupos.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    grupos.Open();
    QString textoGrupos;
    for (grupos.First(); !grupos.Eof(); grupos.Next())
        textoGrupos += grupos.FieldByName(u"DESCRICAO"_s).AsString().trimmed() + u';';
    MostraGrupos->setText(textoGrupos);

    if (parametro(u"SELECT BLOQIMPORCINV FROM PARAFAT"_s) == u"S"_s) {
        const QStringList falta = FProdutosSemEstoque();
        if (!falta.isEmpty())
            return recusa(u"Este orçamento não pode ser importado, pois os seguintes produtos "
                          "não possuem estoque suficiente:\r"_s
                          + falta.join(u", "_s) + u"."_s);
    }
    TQueryBdeDbExpress produtos(m_conexao);
    produtos.SQL(u"SELECT ORCITEM.CODPROD, PRODUTO.DESCRICAO, COMPPROD.PRECOCUSTO, "
                 "COMPPROD.CODPROD AS TEMESTOQUE FROM ORCITEM LEFT JOIN PRODUTO ON "
                 "PRODUTO.CODPROD = ORCITEM.CODPROD LEFT JOIN COMPPROD ON COMPPROD.CODPROD = "
                 "ORCITEM.CODPROD AND COMPPROD.CODEMPRESA = ORCITEM.CODEMPRESA AND "
                 "COMPPROD.CODGRADE = ORCITEM.CODGRADE WHERE ORCITEM.CODEMPRESA = :CODEMPRESA "
                 "AND ORCITEM.CODORC = :CODORC"_s);
    produtos.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
    produtos.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    produtos.Open();
    if (parametro(u"SELECT BLOQUEIAPRODUTOSAVULSOS FROM PARAPDV"_s) == u"S"_s)
        for (produtos.First(); !produtos.Eof(); produtos.Next())
            if (!funcoes::PrimeiroCaractere(produtos.FieldByName(u"CODPROD"_s).AsString()).isDigit())
                return recusa(u"Este orçamento possui produtos avulsos e não será importado."_s,
                              false);
    if (parametro(u"SELECT BLOQUEIAITENSSEMCUSTO FROM PARAPDV"_s) == u"S"_s) {
        QString semCusto;
        for (produtos.First(); !produtos.Eof(); produtos.Next())
            if (produtos.FieldByName(u"TEMESTOQUE"_s).IsNull()
                || produtos.FieldByName(u"PRECOCUSTO"_s).AsFloat() == 0)
                semCusto += produtos.FieldByName(u"CODPROD"_s).AsString() + u" - "_s
                            + produtos.FieldByName(u"DESCRICAO"_s).AsString() + u"\r"_s;
        if (!semCusto.isEmpty())
            return recusa(u"O orçamento não será importado porque os seguintes produtos não "
                          "possuem preço de custo cadastrado.\r"_s
                              + semCusto,
                          false);
    }
    BtOK->setFocus();
    return true;
}

bool TFImpOrcam::FOrcamentoNaoImportado()
{
    TQueryBdeDbExpress q(m_conexao);
    if (vTipoImportacao == tEST) {
        q.SQL(u"SELECT 1 FROM TRANSF_ESTOQUE WHERE ORCAMENTO = :ORCAMENTO AND "
              "CODEMPRESA_ORIGEM = :CODEMPRESA AND SITUACAO = 1"_s);
        q.ParamByName(u"ORCAMENTO"_s).AsString(CodOrc->text());
        q.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
        q.Open();
        return q.IsEmpty();
    }
    q.SQL(u"SELECT TIPOPEDIDO FROM PEDIDOC WHERE CODEMPRESAORC = :CODEMPRESA AND CODORC = "
          ":CODORC"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
    q.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    q.Open();
    if (q.IsEmpty())
        return true;
    if (parametro(u"SELECT PERMITEORCNFPDV FROM PARANF"_s) != u"S"_s)
        return false;
    // A quotation may go once to the point of sale and once to an invoice.
    for (q.First(); !q.Eof(); q.Next()) {
        const QString tipo = q.FieldByName(u"TIPOPEDIDO"_s).AsString().trimmed();
        if ((tipo == u"55"_s && vTipoImportacao == tPDV) || (tipo == u"51"_s && vTipoImportacao == tNF))
            return false;
    }
    return true;
}

double TFImpOrcam::FEstoqueKit(const QString &pCodProd)
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT KITPADRAO.QUANTIDADE, COMPPROD.ESTOQUE FROM KITPADRAO JOIN PRODUTO ON "
          "PRODUTO.CODPROD = KITPADRAO.CODPROD LEFT JOIN COMPPROD ON COMPPROD.CODPROD = "
          "KITPADRAO.CODPROD AND COMPPROD.CODEMPRESA = :CODEMPRESA AND COMPPROD.CODGRADE = "
          "'0000' WHERE KITPADRAO.CODKIT = :CODKIT AND KITPADRAO.QUANTIDADE > 0 AND "
          "COALESCE(PRODUTO.TIPOPROD, '') <> 'S' AND KITPADRAO.CODPROD NOT STARTING WITH 'P'"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    q.ParamByName(u"CODKIT"_s).AsString(pCodProd);
    q.Open();
    double menor = std::numeric_limits<double>::max();
    for (q.First(); !q.Eof(); q.Next())
        menor = std::min(menor, q.FieldByName(u"ESTOQUE"_s).AsFloat()
                                    / q.FieldByName(u"QUANTIDADE"_s).AsFloat());
    return menor == std::numeric_limits<double>::max() ? 0 : menor;
}

double TFImpOrcam::FEstoqueDisponivel(const QString &pCodProd, const QString &pCodGrade)
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT ESTOQUE, ESTOQUEDISPONIVEL, QUANTBLOQUEADA FROM COMPPROD WHERE CODPROD = "
          ":CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = :CODGRADE"_s);
    q.ParamByName(u"CODPROD"_s).AsString(pCodProd);
    q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    q.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
    q.Open();
    if (q.IsEmpty())
        return 0;
    if (parametro(u"SELECT ESTOQUEEMTRANSITO FROM PARATLM"_s) == u"S"_s)
        return q.FieldByName(u"ESTOQUEDISPONIVEL"_s).AsFloat();
    double bloqueada = 0;
    if (parametro(u"SELECT USARESERVA FROM PARAFAT"_s) != u"N"_s) {
        TQueryBdeDbExpress r(m_conexao);
        r.SQL(u"SELECT FIRST 1 RESERVASI.QUANTIDADE FROM RESERVASC JOIN RESERVASI ON "
              "RESERVASI.CODRESERVA = RESERVASC.CODRESERVA WHERE RESERVASC.CODORC = :CODORC AND "
              "RESERVASI.CODPROD = :CODPROD AND RESERVASI.CODGRADE = :CODGRADE"_s);
        r.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
        r.ParamByName(u"CODPROD"_s).AsString(pCodProd);
        r.ParamByName(u"CODGRADE"_s).AsString(pCodGrade);
        r.Open();
        bloqueada = q.FieldByName(u"QUANTBLOQUEADA"_s).AsFloat()
                    - (r.IsEmpty() ? 0 : r.FieldByName(u"QUANTIDADE"_s).AsFloat());
    }
    return q.FieldByName(u"ESTOQUE"_s).AsFloat() - bloqueada;
}

QStringList TFImpOrcam::FProdutosSemEstoque()
{
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT DISTINCT ORCITEM.CODEMPRESA, ORCITEM.CODORC, ORCITEM.CODPROD, "
          "ORCITEM.QUANTIDADE, ORCITEM.CODGRADE, PRODUTO.TIPOPROD FROM ORCITEM JOIN PRODUTO ON "
          "PRODUTO.CODPROD = ORCITEM.CODPROD WHERE ORCITEM.CODEMPRESA = :CODEMPRESA AND "
          "ORCITEM.CODORC = :CODORC AND EXISTS (SELECT 1 FROM COMPPROD WHERE COMPPROD.CODPROD = "
          "ORCITEM.CODPROD AND COMPPROD.CODGRADE = ORCITEM.CODGRADE AND COMPPROD.CODEMPRESA = "
          ":CODEMPRESA)"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(empresa());
    q.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    q.Open();
    TQueryBdeDbExpress existe(m_conexao);
    const bool temKits = existe.TabelaExiste(u"KITPADRAO"_s);
    QStringList falta;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString codProd = q.FieldByName(u"CODPROD"_s).AsString();
        const QString grade = q.FieldByName(u"CODGRADE"_s).AsString();
        const double quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        QString conferido = codProd;
        double necessario = quantidade;
        double disponivel = 0;
        bool kit = false;
        if (temKits) {
            TQueryBdeDbExpress k(m_conexao);
            k.SQL(u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :CODKIT"_s);
            k.ParamByName(u"CODKIT"_s).AsString(codProd);
            k.Open();
            kit = !k.IsEmpty();
        }
        if (kit) {
            disponivel = FEstoqueKit(codProd);
        } else {
            TQueryBdeDbExpress p(m_conexao);
            p.SQL(u"SELECT CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA, TIPOPROD FROM PRODUTO "
                  "WHERE CODPROD = :CODPROD"_s);
            p.ParamByName(u"CODPROD"_s).AsString(codProd);
            p.Open();
            const QString baixa =
                p.IsEmpty() ? QString() : p.FieldByName(u"CODPRODBAIXA"_s).AsString().trimmed();
            if (!baixa.isEmpty()) {
                const double fator = p.FieldByName(u"FATORCONVBAIXA"_s).AsFloat();
                if (fator != 0) {
                    conferido = baixa;
                    const QString forma = p.FieldByName(u"MULTDIVBAIXA"_s).AsString().trimmed();
                    necessario = forma == u"M"_s   ? quantidade * fator
                                 : forma == u"D"_s ? quantidade / fator
                                                   : 0;
                } else {
                    TMessageUtil::Erro(u"ATENÇÃO: você colocou um produto para dar baixa em "
                                       "outro, mas,\rnão informou o fator de conversão. O sistema "
                                       "dará a baixa no produto PRINCIPAL."_s);
                }
            } else {
                const QString codigo = codProd.trimmed();
                if (codigo.startsWith(u'S') || codigo.startsWith(u'P')
                    || q.FieldByName(u"TIPOPROD"_s).AsString() == u"S"_s)
                    continue;
            }
            disponivel = FEstoqueDisponivel(conferido, grade);
        }
        if (disponivel < necessario)
            falta << conferido.left(6);
    }
    return falta;
}

bool TFImpOrcam::FFilialUtilizaDAV()
{
    for (const QString &filial : {empresa(), funcoes::CodEmpresaAtual}) {
        TQueryBdeDbExpress q(m_conexao);
        q.SQL(u"SELECT IMPORTAORCAMENTO, IMPORTAPEDIDO FROM PARAMECF WHERE CODEMPRESA = "
              ":CODEMPRESA"_s);
        q.ParamByName(u"CODEMPRESA"_s).AsString(filial);
        q.Open();
        if (!q.IsEmpty())
            return q.FieldByName(u"IMPORTAORCAMENTO"_s).AsString() == u"S"_s
                   || q.FieldByName(u"IMPORTAPEDIDO"_s).AsString() == u"S"_s;
    }
    return false;
}

void TFImpOrcam::BtOKClick()
{
    if (!FValidaEmpresa() || !FValidaOrcamento())
        return;
    if (empresa() != funcoes::CodEmpresaAtual && FFilialUtilizaDAV()) {
        TMessageUtil::Alerta(
            u"Não é permitida a importação de pedidos entre filiais que utilizam DAV."_s);
        return;
    }
    if (UFFilialLogada == u"DF"_s && AtualizaInfoItens)
        AtualizaInfoItens(chkAlterarInfoItens->isChecked());
    if (vTipoImportacao != tNF
        && parametro(u"SELECT VALIDAITENSORCAMENTO FROM PARAPDV"_s) == u"S"_s) {
        criaItens();
        bool ok;
        if (ValidaItens) {
            ok = ValidaItens(CodOrc->text(), empresa(), CDSItens.get());
        } else {
            TFValidaItensOrcamento conferencia(m_conexao, this);
            CDSItens->ClearFields();
            CDSItens->Close();
            for (const char16_t *c : {u"CodProd", u"CodGrade", u"Descricao"})
                CDSItens->AddField(QString::fromUtf16(c));
            CDSItens->AddField(u"Quantidade"_s, QMetaType::Double);
            CDSItens->CreateDataSet();
            ok = conferencia.FValidaItens(CodOrc->text(), empresa(), CDSItens.get());
        }
        if (ok)
            accept();
        return;
    }
    if (FCarregaItensImportacao())
        accept();
}

bool TFImpOrcam::localizaItem(const QString &pCodProd, const QString &pCodGrade)
{
    for (CDSItens->First(); !CDSItens->Eof(); CDSItens->Next())
        if (CDSItens->FieldByName(u"CODPROD"_s).AsString() == pCodProd
            && CDSItens->FieldByName(u"CODGRADE"_s).AsString() == pCodGrade
            && CDSItens->FieldByName(u"CODEMPRESA"_s).AsString() == funcoes::CodEmpresaAtual
            && CDSItens->FieldByName(u"CODORC"_s).AsString() == CodOrc->text())
            return true;
    return false;
}

bool TFImpOrcam::FCarregaItensImportacao()
{
    if (vTipoImportacao != tNF)
        return true;
    criaItens();
    if (parametro(u"SELECT USAKIT FROM PARAFAT"_s) != u"S"_s)
        return true;
    if (parametro(u"SELECT IMPORTCOMPITENS FROM PARANF"_s) != u"S"_s)
        return true;
    PCarregaItens();
    return FInformaSeriais();
}

void TFImpOrcam::PCarregaComponentesKit()
{
    const QString coluna = MTipoPreco == u"2"_s   ? u"PRECO2"_s
                           : MTipoPreco == u"3"_s ? u"PRECO3"_s
                           : MTipoPreco == u"4"_s ? u"PRECO4"_s
                                                  : u"PRECO"_s;
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT ORCITENSKIT.CODEMPRESA, ORCITENSKIT.CODORC, ORCITENSKIT.CODPROD, "
          "ORCITENSKIT.QUANTIDADE, PRODUTO.%1 AS PRECO, PRODUTO.CONTROLESERIE FROM ORCITENSKIT "
          "JOIN PRODUTO ON PRODUTO.CODPROD = ORCITENSKIT.CODPROD WHERE ORCITENSKIT.CODEMPRESA = "
          ":CODEMPRESA AND ORCITENSKIT.CODORC = :CODORC ORDER BY ORCITENSKIT.CODPROD"_s.arg(coluna));
    q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    q.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    q.Open();
    const auto r = [](double v) { return funcoes::ArredondaMascara(2, v); };
    for (q.First(); !q.Eof(); q.Next()) {
        const QString codProd = q.FieldByName(u"CODPROD"_s).AsString();
        const double preco = q.FieldByName(u"PRECO"_s).AsFloat();
        const double quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        if (localizaItem(codProd, u"0000"_s)) {
            CDSItens->Edit();
            CDSItens->FieldByName(u"QUANTIDADE"_s)
                .setValue(r(CDSItens->FieldByName(u"QUANTIDADE"_s).AsFloat() + quantidade));
            CDSItens->FieldByName(u"TOTAL"_s)
                .setValue(r(CDSItens->FieldByName(u"TOTAL"_s).AsFloat() + preco * quantidade));
        } else {
            CDSItens->Append();
            CDSItens->FieldByName(u"CODPROD"_s).setAsString(codProd);
            CDSItens->FieldByName(u"PRECOUNIT"_s).setValue(r(preco));
            CDSItens->FieldByName(u"QUANTIDADE"_s).setValue(r(quantidade));
            CDSItens->FieldByName(u"CODGRADE"_s).setAsString(u"0000"_s);
            CDSItens->FieldByName(u"TIPOPRECO"_s).setAsString(MTipoPreco);
            CDSItens->FieldByName(u"CODEMPRESA"_s).setAsString(q.FieldByName(u"CODEMPRESA"_s).AsString());
            CDSItens->FieldByName(u"CODORC"_s).setAsString(q.FieldByName(u"CODORC"_s).AsString());
            CDSItens->FieldByName(u"TOTAL"_s).setValue(r(preco * quantidade));
            CDSItens->FieldByName(u"CONTROLESERIE"_s)
                .setAsString(q.FieldByName(u"CONTROLESERIE"_s).AsString());
        }
        CDSItens->Post();
    }
}

void TFImpOrcam::PCarregaItens()
{
    PCarregaComponentesKit();
    TQueryBdeDbExpress existe(m_conexao);
    const bool temKits = existe.TabelaExiste(u"KITPADRAO"_s);
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT ORCITEM.*, PRODUTO.CONTROLESERIE AS SERIEPRODUTO"_s
          + (temKits ? u", (SELECT FIRST 1 1 FROM KITPADRAO WHERE KITPADRAO.CODKIT = "
                       "ORCITEM.CODPROD) AS KIT"_s
                     : u", NULL AS KIT"_s)
          + u" FROM ORCITEM LEFT JOIN PRODUTO ON PRODUTO.CODPROD = ORCITEM.CODPROD WHERE "
            "ORCITEM.CODEMPRESA = :CODEMPRESA AND ORCITEM.CODORC = :CODORC"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    q.ParamByName(u"CODORC"_s).AsString(CodOrc->text());
    q.Open();
    const auto r = [](double v) { return funcoes::ArredondaMascara(2, v); };
    for (q.First(); !q.Eof(); q.Next()) {
        if (!q.FieldByName(u"KIT"_s).IsNull())
            continue;
        const QString codProd = q.FieldByName(u"CODPROD"_s).AsString();
        const QString grade = q.FieldByName(u"CODGRADE"_s).AsString();
        const double preco = q.FieldByName(u"PRECOUNIT"_s).AsFloat();
        const double quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        if (localizaItem(codProd, grade)) {
            const double precoLinha = CDSItens->FieldByName(u"PRECOUNIT"_s).AsFloat();
            const double novaQuantidade =
                r(CDSItens->FieldByName(u"QUANTIDADE"_s).AsFloat() + quantidade);
            // The merged row's total follows its quantity, so the averaged price stays true.
            const double total = CDSItens->FieldByName(u"TOTAL"_s).AsFloat() + preco * quantidade;
            CDSItens->Edit();
            CDSItens->FieldByName(u"QUANTIDADE"_s).setValue(novaQuantidade);
            CDSItens->FieldByName(u"PRECOUNIT"_s)
                .setValue(r(r(precoLinha) != r(preco) && novaQuantidade != 0
                                ? total / novaQuantidade
                                : precoLinha));
            CDSItens->FieldByName(u"TOTAL"_s).setValue(r(total));
        } else {
            CDSItens->Append();
            for (const char16_t *c : {u"CODPROD", u"CODGRADE", u"TIPOPRECO", u"CODEMPRESA",
                                      u"CODORC", u"USUARIO", u"PENDENTE", u"ENTREGUE",
                                      u"SEPARADO"})
                CDSItens->FieldByName(QString::fromUtf16(c))
                    .setAsString(q.FieldByName(QString::fromUtf16(c)).AsString());
            CDSItens->FieldByName(u"DATAHORA"_s).setAsString(q.FieldByName(u"DATAHORA"_s).AsString());
            for (const char16_t *c : {u"PRECOUNIT", u"QUANTIDADE", u"DESCONTOVLR", u"PRECOCUSTO",
                                      u"QUANTIDADEENTREGUE", u"COMPRIMENTO", u"LARGURA"})
                CDSItens->FieldByName(QString::fromUtf16(c))
                    .setValue(r(q.FieldByName(QString::fromUtf16(c)).AsFloat()));
            CDSItens->FieldByName(u"ORDEM"_s).setValue(q.FieldByName(u"ORDEM"_s).AsInteger());
            CDSItens->FieldByName(u"TOTAL"_s).setValue(r(preco * quantidade));
            CDSItens->FieldByName(u"CONTROLESERIE"_s)
                .setAsString(q.FieldByName(u"SERIEPRODUTO"_s).AsString());
        }
        CDSItens->Post();
    }
}

bool TFImpOrcam::FInformaSeriais()
{
    TKit kit;
    for (CDSItens->First(); !CDSItens->Eof(); CDSItens->Next()) {
        if (CDSItens->FieldByName(u"CONTROLESERIE"_s).AsString() != u"S"_s)
            continue;
        auto c = std::make_unique<TComponenteKit>();
        c->CodigoProduto = CDSItens->FieldByName(u"CODPROD"_s).AsString();
        c->Quantidade = CDSItens->FieldByName(u"QUANTIDADE"_s).AsFloat();
        c->Preco = CDSItens->FieldByName(u"PRECOUNIT"_s).AsFloat();
        kit.ComponentesKit.Add(std::move(c));
    }
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT MAX(CODPEDIDO) AS ULTIMO FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND "
          "CODEMPRESA = :CODEMPRESA"_s);
    q.ParamByName(u"CODEMPRESA"_s).AsString(funcoes::CodEmpresaAtual);
    q.Open();
    int ultimo = 0;
    if (!q.IsEmpty() && !q.FieldByName(u"ULTIMO"_s).IsNull())
        TFormatoNumero::TryStrToInt(q.FieldByName(u"ULTIMO"_s).AsString().trimmed(), ultimo);
    const QString proximo = funcoes::StrZero(QString::number(ultimo + 1), 8);
    if (kit.ComponentesKit.Count() == 0)
        return true;
    // The lists typed in the dialog are checked and copied into the items below.
    std::vector<std::unique_ptr<TColSerial>> listas;
    if (InformaSeriais) {
        if (!InformaSeriais(kit, proximo))
            return false;
    } else {
        TFItensInfSeriais dialogo(m_conexao, funcoes::CodEmpresaAtual, this);
        dialogo.FInformaSeriaisProdImp(kit.ComponentesKit, proximo, listas);
    }
    for (int i = 0; i < kit.ComponentesKit.Count(); ++i) {
        const TComponenteKit *c = kit.ComponentesKit.getComponenteKit(i);
        TQueryBdeDbExpress d(m_conexao);
        d.SQL(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :CODPROD"_s);
        d.ParamByName(u"CODPROD"_s).AsString(c->CodigoProduto);
        d.Open();
        const QString produto = c->CodigoProduto + u" - "_s
                                + (d.IsEmpty() ? QString() : d.FieldByName(u"DESCRICAO"_s).AsString());
        const QString fim = u"\rO orçamento "_s + CodOrc->text() + u" não será importado."_s;
        if (!c->ListaSerial || c->ListaSerial->Count() == 0) {
            TMessageUtil::Alerta(u"O(s) serial(is) do produto "_s + produto
                                 + u" não foi(ram) informado(s)."_s + fim);
            return false;
        }
        if (c->ListaSerial->Count() != c->Quantidade) {
            TMessageUtil::Alerta(
                u"O(s) serial(is) do produto "_s + produto
                + u" não foi(ram) totalmente informado(s).\rQuantidade solicitada: "_s
                + TFormatoNumero::FormatFloat(g_mascaraImpOrcam, c->Quantidade)
                + u"\rQuantidade informada: "_s
                + TFormatoNumero::FormatFloat(g_mascaraImpOrcam, c->ListaSerial->Count()) + fim);
            return false;
        }
    }
    for (int i = 0; i < kit.ComponentesKit.Count(); ++i) {
        const TComponenteKit *c = kit.ComponentesKit.getComponenteKit(i);
        if (!localizaItem(c->CodigoProduto, u"0000"_s))
            continue;
        QString seriais = CDSItens->FieldByName(u"SERIAIS"_s).AsString();
        for (int s = 0; s < c->ListaSerial->Count(); ++s)
            seriais += c->ListaSerial->getSerie(s)->Serial + u';';
        CDSItens->Edit();
        CDSItens->FieldByName(u"SERIAIS"_s).setAsString(seriais);
        CDSItens->Post();
    }
    return true;
}

bool TFImpOrcam::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bool passou = true;
            protegido(this, [&] {
                if (pObjeto == CodEmpresa)
                    passou = FValidaEmpresa();
                else if (pObjeto == CodOrc)
                    passou = FValidaOrcamento();
            });
            if (passou && pObjeto == CodEmpresa)
                focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}

void TFImpOrcam::keyPressEvent(QKeyEvent *pEvento)
{
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Up:
        if (!MostraEmpresa->view()->isVisible())
            focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
