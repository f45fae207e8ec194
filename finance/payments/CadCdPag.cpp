#include "finance/payments/CadCdPag.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "core/funcoes/funcoes.Estado.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Auditoria.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/ListagemTexto.h"
#include "core/ui/MotorImpressaoTexto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString g_emUso = u"O prazo de pagamento não pode ser alterado ou excluído porque existem "
                        "movimentos referentes a ele e/ou cadastros que o utilizam."_s;

/// A number typed in a field, with the comma or the point; 0 when empty or not a number.
double numero(const QLineEdit *pCampo)
{
    const QString texto = pCampo->text().trimmed();
    bool ok = false;
    double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
    if (!ok)
        valor = QLocale::c().toDouble(texto, &ok);
    return ok ? valor : 0.0;
}

QString texto(double pValor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(pValor, 'f',
                                                                   pValor == std::trunc(pValor)
                                                                       ? 0
                                                                       : 2);
}

QString sn(const QCheckBox *pCaixa)
{
    return pCaixa->isChecked() ? u"S"_s : u"N"_s;
}

/// The tables whose rows refer to a term, in the order they are tested.
struct TUsoPrazo
{
    const char16_t *Tabela;
    const char16_t *Condicao; ///< besides CODPRAZO = :CODPRAZO
};
const TUsoPrazo g_usos[] = {
    {u"PEDIDOC", u"COALESCE(FATURADO, 'N') <> 'X'"},
    {u"NFSAIDC", u"COALESCE(CANCELADO, 'N') <> 'S'"},
    {u"NFENTRC", nullptr},
    {u"NFENTRCMAT", nullptr},
    {u"ENCEFAT", nullptr},
    {u"ENCERRA", nullptr},
    {u"VENDPDV", nullptr},
    {u"COTACAOCMAT", nullptr},
    {u"COMPLEMENTOPEDIDOECOM", nullptr},
    {u"FECHACXAI", nullptr},
    {u"OCCABEC", nullptr},
    {u"OCCABECMAT", nullptr},
    {u"OCCABEC_AGRUP", nullptr},
    {u"ORCCABE", nullptr},
    {u"ORCCONVENIO", nullptr},
    {u"OS_OSCABECALHO", nullptr},
    {u"OS_VEICULOS_CABEC", nullptr},
    {u"PROPOSTA", nullptr},
    {u"PROPOSTACOMPL", nullptr},
    {u"PROPOSTAMAT", nullptr},
    {u"PROPOSTAMATCOMPL", nullptr},
    {u"CARTCON", nullptr},
    {u"CONDESPC", nullptr},
    {u"DESCPRAZOS", nullptr},
    {u"FINANCEIRA", nullptr},
    {u"PARAECOM", nullptr},
    {u"PRAZONAOGERABOLETO", nullptr},
    {u"PRAZOSTIPOVENDA", nullptr},
};

} // namespace

TCadCdPra::TCadCdPra(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , vConexao(pConexao)
{
    setObjectName(u"CadCdPra"_s);
    setWindowTitle(u"Cadastro de Prazos de Pagamento"_s);
    const auto campo = [this](const QString &pNome, int pTamanho) {
        auto *c = new QLineEdit(this);
        c->setObjectName(pNome);
        c->setMaxLength(pTamanho);
        c->installEventFilter(this);
        return c;
    };
    const auto caixa = [this](const QString &pNome, const QString &pTexto) {
        auto *c = new QCheckBox(pTexto, this);
        c->setObjectName(pNome);
        return c;
    };
    CodPrazo = campo(u"CodPrazo"_s, 3);
    Descricao = campo(u"Descricao"_s, 20);
    DescPriVenc = campo(u"DescPriVenc"_s, 15);
    rbPrazos = new QRadioButton(u"Prazos"_s, this);
    rbPrazos->setObjectName(u"rbPrazos"_s);
    rbParcelas = new QRadioButton(u"Parcelas"_s, this);
    rbParcelas->setObjectName(u"rbParcelas"_s);
    NumParcelas = campo(u"NumParcelas"_s, 3);
    edtInterParcelas = campo(u"edtInterParcelas"_s, 2);
    for (int k = 0; k < 12; ++k) {
        Prazo[k] = campo(u"Prazo%1"_s.arg(k + 1), 4);
        Percent[k] = campo(u"Percent%1"_s.arg(k + 1), 6);
    }
    NumDiaVencer = campo(u"NumDiaVencer"_s, 2);
    Carencia = campo(u"Carencia"_s, 2);
    CodForma = campo(u"CodForma"_s, 2);
    AumentoPreco1 = campo(u"AumentoPreco1"_s, 8);
    PercAutorizado = campo(u"PercAutorizado"_s, 8);
    PercPerda = campo(u"PercPerda"_s, 8);
    TxEmissaoBoleto = campo(u"TxEmissaoBoleto"_s, 10);
    chkPrazoDesativado = caixa(u"chkPrazoDesativado"_s, u"Desativado"_s);
    cbMudaPrazoMedio = caixa(u"cbMudaPrazoMedio"_s, u"Validar Prazo Desprezando % Desconto"_s);
    cbUtilizaConvenio =
        caixa(u"cbUtilizaConvenio"_s, u"Condição de Pagamento Vinculada à um Convênio"_s);
    cbFormaPgtoApenasReceber = caixa(u"cbFormaPgtoApenasReceber"_s,
                                     u"Na Nota Fiscal, somente utilizar a forma de pagamento "
                                     "'Contas a Receber'"_s);
    GerarCxaTotal = caixa(u"GerarCxaTotal"_s, u"Gerar Caixa com Valor Total"_s);
    UtilizaLC = caixa(u"UtilizaLC"_s, u"Utilizado na Liberação de Crédito"_s);
    chkOutros = caixa(u"chkOutros"_s, u"Exibir prazo de pagamento como 'OUTROS' na NF-e"_s);
    TipoVenda = new QComboBox(this);
    TipoVenda->setObjectName(u"TipoVenda"_s);
    TipoVenda->addItems({u"Financeiras"_s, u"Convênio"_s, u"Nenhum"_s});
    rgTipoIntegracao = new QComboBox(this);
    rgTipoIntegracao->setObjectName(u"rgTipoIntegracao"_s);
    rgTipoIntegracao->addItems({u"Bancos"_s, u"Caixa"_s, u"Receber"_s, u"Rec. Parc. Única"_s});
    DiasCompensacao = campo(u"DiasCompensacao"_s, 3);
    ckGeraLancCH = caixa(u"ckGeraLancCH"_s, u"Gera Lançamento de Cheques"_s);
    CodBanco = campo(u"CodBanco"_s, 4);
    CodAgen = campo(u"CodAgen"_s, 5);
    Conta = campo(u"Conta"_s, 15);
    ContaCxa = campo(u"ContaCxa"_s, 7);
    const auto lista = [this](const QString &pNome) {
        auto *l = new QComboBox(this);
        l->setObjectName(pNome);
        l->setMinimumContentsLength(20);
        return l;
    };
    MostraForma = lista(u"MostraForma"_s);
    MostraBanco = lista(u"MostraBanco"_s);
    MostraAgen = lista(u"MostraAgen"_s);
    MostraConta = lista(u"MostraConta"_s);
    MostraCx = lista(u"MostraCx"_s);
    GridPesquisa = new QTableWidget(0, 2, this);
    GridPesquisa->setObjectName(u"GridPesquisa"_s);
    GridPesquisa->setHorizontalHeaderLabels({u"Código"_s, u"Descrição"_s});
    GridPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPesquisa->verticalHeader()->hide();
    GridPesquisa->installEventFilter(this);
    GridPesquisa->hide();
    const auto botao = [this](const QString &pNome, const QString &pTexto) {
        auto *b = new QPushButton(pTexto, this);
        b->setObjectName(pNome);
        b->setAutoDefault(false);
        return b;
    };
    BtInc = botao(u"BtInc"_s, u"&Inclusão"_s);
    BtAlt = botao(u"BtAlt"_s, u"&Alteração"_s);
    BtExc = botao(u"BtExc"_s, u"&Exclusão"_s);
    BtCons = botao(u"BtCons"_s, u"&Consulta"_s);
    BtLista = botao(u"BtLista"_s, u"&Lista"_s);
    BtPesq = botao(u"BtPesq"_s, u"&Pesquisa"_s);
    BtOk = botao(u"BtOk"_s, u"&Ok"_s);
    BtCancelar = botao(u"BtCancelar"_s, u"&Cancelar"_s);
    BtAnterior = botao(u"BtAnterior"_s, u"A&nterior"_s);
    BtProximo = botao(u"BtProximo"_s, u"&Próximo"_s);
    BtVoltar = botao(u"BtVoltar"_s, u"&Voltar"_s);
    BtSair = botao(u"BtSair"_s, u"&Sair"_s);
    btnVideoTrei = botao(u"btnVideoTrei"_s, u"Vídeo"_s);
    Status = new QLabel(this);
    Status->setObjectName(u"Status"_s);

    auto *grade = new QGridLayout;
    const auto linha = [&](int pLinha, int pColuna, const QString &pRotulo, QWidget *pCampo) {
        grade->addWidget(new QLabel(pRotulo, this), pLinha, pColuna);
        grade->addWidget(pCampo, pLinha, pColuna + 1);
    };
    linha(0, 0, u"Código"_s, CodPrazo);
    linha(0, 2, u"Descrição"_s, Descricao);
    linha(0, 4, u"Descrição 1º Vencimento"_s, DescPriVenc);
    grade->addWidget(rbPrazos, 1, 0);
    grade->addWidget(rbParcelas, 1, 1);
    linha(1, 2, u"Número de Parcelas"_s, NumParcelas);
    linha(1, 4, u"Intervalo Para o Parcelamento (Dias)"_s, edtInterParcelas);
    for (int k = 0; k < 12; ++k) {
        linha(2 + k / 3, (k % 3) * 4, u"Prazo %1"_s.arg(k + 1), Prazo[k]);
        linha(2 + k / 3, (k % 3) * 4 + 2, u"Percentual %1"_s.arg(k + 1), Percent[k]);
    }
    linha(6, 0, u"Vencer Dia"_s, NumDiaVencer);
    linha(6, 2, u"Carência"_s, Carencia);
    linha(6, 4, u"Forma de Pagamento"_s, CodForma);
    linha(7, 0, u"Encargos(%)"_s, AumentoPreco1);
    linha(7, 2, u"Autoriz(%)"_s, PercAutorizado);
    linha(7, 4, u"Perda(%)"_s, PercPerda);
    linha(8, 0, u"R$ Emis. Boleto"_s, TxEmissaoBoleto);
    linha(8, 2, u"Tipo de Venda"_s, TipoVenda);
    linha(8, 4, u"Tipo de Integração"_s, rgTipoIntegracao);
    linha(9, 0, u"Dias p/ Compensação"_s, DiasCompensacao);
    linha(9, 2, u"Banco"_s, CodBanco);
    linha(9, 4, u"Agência"_s, CodAgen);
    linha(10, 0, u"Conta"_s, Conta);
    linha(10, 2, u"C. Cxa"_s, ContaCxa);
    grade->addWidget(MostraForma, 6, 6);
    grade->addWidget(MostraBanco, 9, 6);
    grade->addWidget(MostraAgen, 9, 7);
    grade->addWidget(MostraConta, 10, 6);
    grade->addWidget(MostraCx, 10, 7);
    int posicao = 0;
    for (QCheckBox *c : {chkPrazoDesativado, cbMudaPrazoMedio, cbUtilizaConvenio,
                         cbFormaPgtoApenasReceber, GerarCxaTotal, UtilizaLC, chkOutros,
                         ckGeraLancCH})
        grade->addWidget(c, 11 + posicao / 3, (posicao % 3) * 2, 1, 2), ++posicao;
    auto *barra = new QHBoxLayout;
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtOk, BtCancelar,
                           BtAnterior, BtProximo, BtVoltar, btnVideoTrei, BtSair})
        barra->addWidget(b);
    auto *coluna = new QVBoxLayout(this);
    coluna->addLayout(grade);
    coluna->addWidget(GridPesquisa);
    coluna->addLayout(barra);
    coluna->addWidget(Status);

    const auto liga = [this](QPushButton *pBotao, const std::function<void()> &pAcao) {
        connect(pBotao, &QPushButton::clicked, this, [this, pAcao] { protegido(this, pAcao); });
    };
    liga(BtInc, [this] { PExecutaOpcao(u"I"_s); });
    liga(BtAlt, [this] { PExecutaOpcao(u"A"_s); });
    liga(BtExc, [this] { PExecutaOpcao(u"E"_s); });
    liga(BtCons, [this] { PExecutaOpcao(u"C"_s); });
    liga(BtLista, [this] { BtListaClick(); });
    liga(BtPesq, [this] { BtPesqClick(); });
    liga(BtOk, [this] { BtOkClick(); });
    liga(BtCancelar, [this] { BtCancelarClick(); });
    liga(BtAnterior, [this] { navega(-1); });
    liga(BtProximo, [this] { navega(1); });
    liga(BtVoltar, [this] { BtCancelarClick(); });
    liga(btnVideoTrei, [this] { btnVideoTreiClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(rbPrazos, &QRadioButton::clicked, this, [this] { rgCondicaoClick(); });
    connect(rbParcelas, &QRadioButton::clicked, this, [this] { rgCondicaoClick(); });
    connect(Descricao, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int cursor = Descricao->cursorPosition();
        Descricao->setText(pTexto.toUpper());
        Descricao->setCursorPosition(cursor);
    });
    connect(NumDiaVencer, &QLineEdit::textChanged, this, [this] {
        if (MOpcao != u"I"_s && MOpcao != u"A"_s)
            return;
        // A fixed day leaves no room for day counts.
        const bool dia = numero(NumDiaVencer) != 0;
        for (int k = 0; k < 12; ++k) {
            Prazo[k]->setEnabled(!dia && !m_emUso && rbPrazos->isChecked());
            Percent[k]->setEnabled(!dia && !m_emUso && rbPrazos->isChecked());
            if (dia) {
                Prazo[k]->clear();
                Percent[k]->clear();
            }
        }
    });
    for (const auto &[codigo, listaCodigo] :
         {std::pair{CodForma, MostraForma}, std::pair{CodBanco, MostraBanco},
          std::pair{CodAgen, MostraAgen}, std::pair{Conta, MostraConta},
          std::pair{ContaCxa, MostraCx}}) {
        // Typing a code positions its list; choosing in the list fills the code.
        connect(codigo, &QLineEdit::textChanged, this, [l = listaCodigo](const QString &pTexto) {
            l->setCurrentIndex(l->findData(pTexto.trimmed()));
        });
        connect(listaCodigo, &QComboBox::activated, this, [c = codigo, l = listaCodigo](int pI) {
            c->setText(l->itemData(pI).toString());
        });
    }
    // An agency belongs to a bank and an account to both: their lists follow the codes above.
    connect(CodBanco, &QLineEdit::textChanged, this, [this] { carregaAgencias(); });
    connect(CodAgen, &QLineEdit::textChanged, this, [this] { carregaContas(); });
    connect(GridPesquisa, &QTableWidget::cellDoubleClicked, this,
            [this] { protegido(this, [this] { escolhePesquisa(); }); });
}

QString TCadCdPra::nivel()
{
    QString n;
    funcoes::NivelAcessoUsuario(this, n);
    if (n == u"0"_s || n == u"1"_s) {
        if (funcoes::UsuarioGerente(vConexao, funcoes::UsuarioAtual))
            return u"2"_s;
    }
    return n;
}

void TCadCdPra::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    protegido(this, [this] { FormShow(); });
}

void TCadCdPra::FormShow()
{
    TThreadDataAnalyticsRest::EnviaRotina(u"CadCdPag"_s, windowTitle());
    const TParacad paracad = TParametrosBO(vConexao).ParaCad();
    const bool integracao = paracad.Habilitacamposintegcondpag == u"S"_s;
    m_usaIntegracao = paracad.Usarinteg == u"S"_s;
    for (QWidget *w : std::initializer_list<QWidget *>{rgTipoIntegracao, DiasCompensacao,
                                                       ckGeraLancCH, CodBanco, CodAgen, Conta,
                                                       ContaCxa, MostraBanco, MostraAgen,
                                                       MostraConta, MostraCx})
        w->setVisible(integracao);
    carregaLista(MostraForma, u"SELECT CODFORMA, DESCFORMA FROM FORPGTO ORDER BY DESCFORMA"_s, {});
    carregaLista(MostraBanco, u"SELECT CODBANCO, NOMEBANCO FROM BANCOS ORDER BY NOMEBANCO"_s, {});
    carregaLista(MostraCx,
                 u"SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CHAR_LENGTH(TRIM(CONTACX)) = 7 "
                 "ORDER BY DESCRICAO"_s,
                 {});
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM CONDPAG WHERE CODPRAZO = '000'"_s);
    qry.Open();
    if (qry.Eof()) {
        QStringList zeros;
        for (int k = 1; k <= 12; ++k)
            zeros << u"PRAZO%1 = 0, PERCENT%1 = 0"_s.arg(k);
        TQueryBdeDbExpress insere(vConexao);
        QStringList colunas{u"CODPRAZO"_s, u"DESCRICAO"_s, u"AUMENTOPRECO1"_s, u"PERCPERDA"_s,
                            u"PERCAUTORIZADO"_s, u"TXEMISSAOBOLETO"_s};
        QStringList valores{u"'000'"_s, u"'À VISTA'"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s};
        for (int k = 1; k <= 12; ++k) {
            colunas << u"PRAZO%1"_s.arg(k) << u"PERCENT%1"_s.arg(k);
            valores << u"0"_s << u"0"_s;
        }
        insere.SQL(u"INSERT INTO CONDPAG (%1) VALUES (%2)"_s.arg(colunas.join(u", "_s),
                                                               valores.join(u", "_s)));
        insere.ExecSql();
    }
    HabilitaOpcao();
}

void TCadCdPra::habilitaCampos(bool pHabilita)
{
    for (QLineEdit *c : findChildren<QLineEdit *>())
        if (c != CodPrazo)
            c->setEnabled(pHabilita);
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setEnabled(pHabilita);
    for (QWidget *w : std::initializer_list<QWidget *>{rbPrazos, rbParcelas, TipoVenda,
                                                       rgTipoIntegracao, MostraForma, MostraBanco,
                                                       MostraAgen, MostraConta, MostraCx})
        w->setEnabled(pHabilita);
}

void TCadCdPra::HabilitaOpcao()
{
    MOpcao.clear();
    m_localizada = false;
    m_emUso = false;
    for (QLineEdit *c : findChildren<QLineEdit *>())
        c->clear();
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setChecked(false);
    TipoVenda->setCurrentIndex(-1);
    rgTipoIntegracao->setCurrentIndex(-1);
    rbPrazos->setChecked(true);
    habilitaCampos(false);
    CodPrazo->setEnabled(false);
    GridPesquisa->hide();
    for (QPushButton *b : {BtOk, BtCancelar, BtAnterior, BtProximo, BtVoltar})
        b->setEnabled(false);
    const QString n = nivel();
    BtCons->setEnabled(true);
    BtPesq->setEnabled(true);
    BtInc->setEnabled(n == u"2"_s || n == u"3"_s);
    BtAlt->setEnabled(n == u"2"_s || n == u"3"_s);
    BtLista->setEnabled(n == u"2"_s || n == u"3"_s);
    BtExc->setEnabled(n == u"3"_s);
    Status->clear();
}

void TCadCdPra::PExecutaOpcao(const QString &pOpcao)
{
    HabilitaOpcao();
    MOpcao = pOpcao;
    static const QHash<QString, QString> nomes{{u"I"_s, u"Inclusão"_s},
                                               {u"A"_s, u"Alteração"_s},
                                               {u"E"_s, u"Exclusão"_s},
                                               {u"C"_s, u"Consulta"_s}};
    Status->setText(nomes.value(pOpcao));
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtLista})
        b->setEnabled(false);
    BtOk->setEnabled(true);
    BtCancelar->setEnabled(true);
    CodPrazo->setEnabled(true);
    if (pOpcao == u"I"_s) {
        habilitaCampos(true);
        rgCondicaoClick();
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT MAX(CODPRAZO) AS ULTIMO FROM CONDPAG"_s);
        qry.Open();
        bool ok = false;
        const int ultimo = qry.FieldByName(u"ULTIMO"_s).AsString().trimmed().toInt(&ok);
        CodPrazo->setText(u"%1"_s.arg(ok ? ultimo + 1 : 1, 3, 10, QChar(u'0')));
    }
    CodPrazo->setFocus();
}

void TCadCdPra::rgCondicaoClick()
{
    const bool parcelas = rbParcelas->isChecked();
    NumParcelas->setEnabled(parcelas);
    edtInterParcelas->setEnabled(parcelas);
    if (m_emUso)
        return;
    const bool dia = numero(NumDiaVencer) != 0;
    for (int k = 0; k < 12; ++k) {
        Prazo[k]->setEnabled(!parcelas && !dia);
        Percent[k]->setEnabled(!parcelas && !dia);
    }
    if (parcelas) {
        if (numero(edtInterParcelas) == 0)
            edtInterParcelas->setText(u"30"_s);
    } else {
        NumParcelas->clear();
        edtInterParcelas->setText(u"0"_s);
    }
}

bool TCadCdPra::CodPrazoExit(bool pNaSaida)
{
    const QString codigo = CodPrazo->text().trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::Alerta(u"Código não pode ficar em branco."_s, CodPrazo);
        return false;
    }
    bool ok = false;
    const int valor = codigo.toInt(&ok);
    if (!ok) {
        TMessageUtil::Alerta(u"Este campo deve ser numérico."_s, CodPrazo);
        return false;
    }
    CodPrazo->setText(u"%1"_s.arg(valor, 3, 10, QChar(u'0')));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT FIRST 1 1 FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
    qry.ParamByName(u"CODPRAZO"_s).AsString(CodPrazo->text());
    qry.Open();
    const bool existe = !qry.Eof();
    if (MOpcao == u"I"_s) {
        if (existe) {
            TMessageUtil::Alerta(u"Código já cadastrado."_s, CodPrazo);
            CodPrazo->clear();
            return false;
        }
        return true;
    }
    if (!existe) {
        TMessageUtil::Alerta(u"Código não cadastrado."_s, CodPrazo);
        CodPrazo->clear();
        return false;
    }
    if (!pNaSaida)
        return true;
    PMostraDados(CodPrazo->text());
    if (MOpcao == u"A"_s) {
        m_emUso = FPrazoEmUso(CodPrazo->text());
        habilitaCampos(true);
        CodPrazo->setEnabled(false);
        if (m_emUso)
            for (QWidget *w : std::initializer_list<QWidget *>{NumDiaVencer, Carencia, rbPrazos,
                                                               rbParcelas})
                w->setEnabled(false);
        rgCondicaoClick();
        if (m_emUso)
            for (int k = 0; k < 12; ++k) {
                Prazo[k]->setEnabled(false);
                Percent[k]->setEnabled(false);
            }
        Descricao->setFocus();
    } else if (MOpcao == u"E"_s) {
        PExclui(true);
    } else if (MOpcao == u"C"_s) {
        BtAnterior->setEnabled(true);
        BtProximo->setEnabled(true);
    }
    return true;
}

void TCadCdPra::PMostraDados(const QString &pCodigo)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
    qry.ParamByName(u"CODPRAZO"_s).AsString(pCodigo);
    qry.Open();
    if (qry.Eof())
        return;
    const auto f = [&qry](const QString &pColuna) { return qry.FieldByName(pColuna); };
    CodPrazo->setText(f(u"CODPRAZO"_s).AsString());
    Descricao->setText(f(u"DESCRICAO"_s).AsString());
    DescPriVenc->setText(f(u"DESCPRIVENC"_s).AsString());
    for (int k = 0; k < 12; ++k) {
        Prazo[k]->setText(texto(f(u"PRAZO%1"_s.arg(k + 1)).AsFloat()));
        Percent[k]->setText(texto(f(u"PERCENT%1"_s.arg(k + 1)).AsFloat()));
    }
    const int parcelas = f(u"NUMPARCELAS"_s).AsInteger();
    (parcelas >= 1 ? rbParcelas : rbPrazos)->setChecked(true);
    NumParcelas->setText(parcelas >= 1 ? QString::number(parcelas) : QString());
    edtInterParcelas->setText(QString::number(f(u"INTERVALODIASPARCELAS"_s).AsInteger()));
    NumDiaVencer->setText(QString::number(f(u"VENCERNODIA"_s).AsInteger()));
    Carencia->setText(QString::number(f(u"CARENCIA"_s).AsInteger()));
    CodForma->setText(f(u"CODFORMA"_s).AsString());
    AumentoPreco1->setText(texto(f(u"AUMENTOPRECO1"_s).AsFloat()));
    PercAutorizado->setText(texto(f(u"PERCAUTORIZADO"_s).AsFloat()));
    PercPerda->setText(texto(f(u"PERCPERDA"_s).AsFloat()));
    TxEmissaoBoleto->setText(texto(f(u"TXEMISSAOBOLETO"_s).AsFloat()));
    chkPrazoDesativado->setChecked(f(u"DESATIVADO"_s).AsString() == u"S"_s);
    cbMudaPrazoMedio->setChecked(f(u"MUDAPRAZOMEDIO"_s).AsString() == u"S"_s);
    cbUtilizaConvenio->setChecked(f(u"UTILIZACONVENIO"_s).AsString() == u"S"_s);
    cbFormaPgtoApenasReceber->setChecked(f(u"FORMAPGTOAPENASRECEBER"_s).AsString() == u"S"_s);
    GerarCxaTotal->setChecked(f(u"GERARCXATOTAL"_s).AsString() == u"S"_s);
    UtilizaLC->setChecked(f(u"LIBCREDITO"_s).AsString() == u"S"_s);
    chkOutros->setChecked(f(u"FORMAPGTOOUTROS"_s).AsInteger() == 1);
    m_tipoVendaAnterior = f(u"TIPOVENDA"_s).IsNull() ? -1 : f(u"TIPOVENDA"_s).AsInteger();
    TipoVenda->setCurrentIndex(m_tipoVendaAnterior >= 3 && m_tipoVendaAnterior <= 5
                                   ? m_tipoVendaAnterior - 3
                                   : -1);
    const int integracao = f(u"TIPOINTEGRACAO"_s).AsInteger();
    rgTipoIntegracao->setCurrentIndex(integracao >= 1 && integracao <= 4 ? integracao - 1 : -1);
    DiasCompensacao->setText(QString::number(f(u"DIASCOMPENSACAO"_s).AsInteger()));
    ckGeraLancCH->setChecked(f(u"GERALANCCH"_s).AsString() == u"S"_s);
    CodBanco->setText(f(u"CODBANCO"_s).AsString());
    CodAgen->setText(f(u"CODAGEN"_s).AsString());
    Conta->setText(f(u"CONTA"_s).AsString());
    ContaCxa->setText(f(u"CONTACX"_s).AsString());
    m_localizada = true;
}

bool TCadCdPra::FPrazoEmUso(const QString &pCodigo)
{
    TQueryBdeDbExpress catalogo(vConexao);
    for (const TUsoPrazo &uso : g_usos) {
        const QString tabela = QString::fromUtf16(uso.Tabela);
        // Registers of modules this installation lacks hold no term.
        if (!catalogo.CampoExiste(tabela, u"CODPRAZO"_s))
            continue;
        QString sql = u"SELECT FIRST 1 1 FROM %1 WHERE CODPRAZO = :CODPRAZO"_s.arg(tabela);
        const QString situacao = tabela == u"PEDIDOC"_s ? u"FATURADO"_s : u"CANCELADO"_s;
        if (uso.Condicao && catalogo.CampoExiste(tabela, situacao))
            sql += u" AND "_s + QString::fromUtf16(uso.Condicao);
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(sql);
        qry.ParamByName(u"CODPRAZO"_s).AsString(pCodigo);
        qry.Open();
        if (!qry.Eof())
            return true;
    }
    TQueryBdeDbExpress parafat(vConexao);
    parafat.SQL(u"SELECT FIRST 1 1 FROM PARAFAT WHERE CODPRAZO1 = :C OR CODPRAZO2 = :C OR "
                "CODPRAZO3 = :C"_s);
    if (catalogo.CamposExistem(u"PARAFAT"_s, {u"CODPRAZO1"_s, u"CODPRAZO2"_s, u"CODPRAZO3"_s})) {
        parafat.ParamByName(u"C"_s).AsString(pCodigo);
        parafat.Open();
        if (!parafat.Eof())
            return true;
    }
    return false;
}

void TCadCdPra::PExclui(bool pNaSaida)
{
    const QString codigo = CodPrazo->text();
    if (FPrazoEmUso(codigo)) {
        TMessageUtil::Alerta(pNaSaida ? g_emUso.chopped(1) : g_emUso);
        BtCancelarClick();
        return;
    }
    bool deCliente = true;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM CLIENTE WHERE CODPRAZO = :CODPRAZO"_s);
        qry.ParamByName(u"CODPRAZO"_s).AsString(codigo);
        qry.Open();
        deCliente = !qry.Eof();
    } catch (const std::exception &) {
        deCliente = true; // not knowing counts as used: a customer's term must not vanish
    }
    if (deCliente) {
        TMessageUtil::Alerta(u"Existe um ou mais clientes associado(s) a este prazo.\n"
                             "A exclusão não será permitida."_s);
        BtCancelarClick();
        return;
    }
    if (codigo == u"000"_s) {
        TMessageUtil::Alerta(pNaSaida ? u"O cadastro \"À VISTA\" não pode ser excluído."_s
                                      : u"Cadastro \"À VISTA\" não pode ser excluído."_s);
        BtCancelarClick();
        return;
    }
    TQueryBdeDbExpress cartao(vConexao);
    cartao.SQL(u"SELECT FIRST 1 1 FROM CARTCON WHERE CODPRAZO = :CODPRAZO"_s);
    cartao.ParamByName(u"CODPRAZO"_s).AsString(codigo);
    cartao.Open();
    if (!cartao.Eof()) {
        TMessageUtil::Informacao(u"O prazo de pagamento não pode ser excluído porque existe "
                                 "Administradora de Cartão/Convênio utilizando o mesmo."_s);
        BtCancelarClick();
        return;
    }
    if (!TMessageUtil::Pergunta(u"Confirma a exclusão deste prazo de pagamento?"_s)) {
        BtCancelarClick();
        return;
    }
    // The integration record is taken from the row before it goes, in the same transaction.
    TEscopoTransacao transacao(vConexao);
    gravaIntegracao(codigo, u"E"_s);
    TQueryBdeDbExpress apaga(vConexao);
    apaga.SQL(u"DELETE FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
    apaga.ParamByName(u"CODPRAZO"_s).AsString(codigo);
    apaga.ExecSql();
    transacao.Confirma();
    HabilitaOpcao();
}

bool TCadCdPra::regraPrazos(int pIndice)
{
    // pIndice: 0-based term; a disabled or zero field passes.
    const auto falha = [this](int k, const QString &pMensagem, bool pVoltaAoPrimeiro) {
        TMessageUtil::Alerta(pMensagem, pVoltaAoPrimeiro ? Prazo[0] : Prazo[k]);
        Prazo[k]->clear();
        Percent[k]->clear();
        return false;
    };
    const int k = pIndice;
    const double dias = numero(Prazo[k]);
    if (Prazo[k]->isEnabled() && dias != 0 && k >= 1) {
        if (k == 1) {
            if (numero(Prazo[0]) != 0 && dias <= numero(Prazo[0]))
                return falha(k, u"Este Prazo deve ser maior que todos os prazos anteriores !"_s,
                             false);
        } else {
            for (int j = 1; j < k; ++j)
                if (numero(Prazo[j]) == 0)
                    return falha(k,
                                 k == 2 ? u"Todos os Prazos anteriores a este devem ser diferentes "
                                          "de zero. (Exceto o prazo 1)"_s
                                 : k <= 5 ? u"Todos os prazos anteriores a este devem ser "
                                            "diferentes de zero. (Exceto o Prazo 1)"_s
                                          : u"Todos os Prazos Anteriores a Este Devem Ser "
                                            "Diferentes de Zero. (Exceto o Prazo 1)"_s,
                                 true);
            for (int j = 0; j < k; ++j)
                if (dias <= numero(Prazo[j]))
                    return falha(k,
                                 k <= 5 ? u"Este prazo deve ser maior que todos os prazos "
                                          "anteriores."_s
                                        : u"Este Prazo deve ser maior que todos os prazos "
                                          "anteriores."_s,
                                 false);
        }
    }
    if (k >= 1 && Percent[k]->isEnabled() && numero(Percent[k]) != 0 && dias == 0) {
        TMessageUtil::Alerta(u"O Prazo De Um Percentual Deve Ser Diferente de Zero !(Exceto "
                             "Percentual 1)"_s,
                             Percent[k]);
        Percent[k]->clear();
        return false;
    }
    return true;
}

bool TCadCdPra::validaCampos()
{
    if (!CodPrazoExit(false))
        return false;
    if (Descricao->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Descrição não pode ficar em branco."_s, Descricao);
        return false;
    }
    if (NumParcelas->isEnabled() && (numero(NumParcelas) < 1 || numero(NumParcelas) > 120)) {
        TMessageUtil::Alerta(u"Número de parcelas não pode ser menor que 1 ou maior que 120."_s,
                             NumParcelas);
        return false;
    }
    if (edtInterParcelas->isEnabled()
        && (numero(edtInterParcelas) < 1 || numero(edtInterParcelas) > 90)) {
        TMessageUtil::Alerta(u"Intervalo para o parcelamento não pode ser "_s
                                 + (numero(edtInterParcelas) < 1 ? u"menor que 1 dia."_s
                                                                 : u"maior que 90 dias."_s),
                             edtInterParcelas);
        return false;
    }
    const std::pair<QLineEdit *, QString> negativos[] = {
        {DiasCompensacao, u"Dias p/ Compensação"_s}, {Percent[0], u"Percentual 1"_s},
        {Prazo[0], u"Prazo 1"_s},                   {PercAutorizado, u"Autoriz(%)"_s},
        {PercPerda, u"Perda(%)"_s},                 {AumentoPreco1, u"Encargos(%)"_s},
        {TxEmissaoBoleto, u"R$ Emis Boleto"_s},     {Carencia, u"Carência"_s},
        {NumDiaVencer, u"\"Vencer Dia\""_s}};
    for (const auto &[c, rotulo] : negativos)
        if (c->isEnabled() && !c->isHidden() && numero(c) < 0) {
            TMessageUtil::Alerta(rotulo + u" não pode ser menor que zero."_s, c);
            return false;
        }
    for (const auto &[c, rotulo] : {std::pair{NumDiaVencer, u"\"Vencer Dia\""_s},
                                    std::pair{Carencia, u"Carência"_s}})
        if (c->isEnabled() && numero(c) > 31) {
            TMessageUtil::Alerta(rotulo + u" não pode ser maior que 31."_s, c);
            return false;
        }
    for (int k = 0; k < 12; ++k)
        if (!regraPrazos(k))
            return false;
    if (!rgTipoIntegracao->isHidden()) {
        const int tipoIntegracao = rgTipoIntegracao->currentIndex() + 1;
        for (QLineEdit *c : {CodBanco, CodAgen, Conta})
            if (tipoIntegracao == 1 && !contaExit(c))
                return false;
        if (tipoIntegracao == 2 && !contaExit(ContaCxa))
            return false;
    }
    if (!CodForma->text().trimmed().isEmpty()) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT FIRST 1 1 FROM FORPGTO WHERE CODFORMA = :CODFORMA"_s);
        qry.ParamByName(u"CODFORMA"_s).AsString(CodForma->text().trimmed().rightJustified(2, u'0'));
        qry.Open();
        if (qry.Eof()) {
            TMessageUtil::Alerta(u"Código não cadastrado"_s, CodForma);
            CodForma->clear();
            return false;
        }
    }
    return validaDesativacao();
}

bool TCadCdPra::contaExit(QLineEdit *pCampo)
{
    const QString codigo = pCampo->text().trimmed();
    if (codigo.isEmpty())
        return true;
    const auto recusa = [pCampo](const QString &pMensagem) {
        TMessageUtil::Alerta(pMensagem, pCampo);
        pCampo->clear();
        return false;
    };
    TQueryBdeDbExpress qry(vConexao);
    if (pCampo == CodBanco) {
        qry.SQL(u"SELECT FIRST 1 1 FROM BANCOS WHERE CODBANCO = :CODBANCO"_s);
    } else if (pCampo == CodAgen) {
        qry.SQL(u"SELECT FIRST 1 1 FROM AGENCIA WHERE CODBANCO = :CODBANCO "
                "AND CODAGEN = :CODAGEN"_s);
        qry.ParamByName(u"CODAGEN"_s).AsString(codigo);
    } else if (pCampo == Conta) {
        qry.SQL(u"SELECT FIRST 1 CODEMPRESA FROM CONTAS WHERE CODBANCO = :CODBANCO "
                "AND CODAGEN = :CODAGEN AND CONTA = :CONTA"_s);
        qry.ParamByName(u"CODAGEN"_s).AsString(CodAgen->text().trimmed());
        qry.ParamByName(u"CONTA"_s).AsString(codigo);
    } else if (pCampo == ContaCxa) {
        qry.SQL(u"SELECT FIRST 1 1 FROM PCONTAS WHERE CONTACX = :CONTACX"_s);
        qry.ParamByName(u"CONTACX"_s).AsString(codigo);
    } else {
        return true;
    }
    if (pCampo != ContaCxa)
        qry.ParamByName(u"CODBANCO"_s).AsString(CodBanco->text().trimmed());
    qry.Open();
    if (qry.Eof()) {
        if (pCampo == CodBanco)
            return recusa(u"Banco Inválido !"_s);
        if (pCampo == CodAgen)
            return recusa(u"Agência Inválida !"_s);
        if (pCampo == Conta)
            return recusa(u"Conta Inválida !"_s);
        return recusa(u"Conta Caixa Não Cadastrada ou Inválida!"_s);
    }
    if (pCampo == Conta) {
        const QString empresa = qry.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
        if (empresa.isEmpty())
            return recusa(u"A Empresa desta Conta não foi inicializada !"_s);
        TSessao &sessao = TSessao::getInstancia();
        const QString logada = sessao.VerificaFilialLogada() ? sessao.Filial().Codempresa : QString();
        if (empresa != u"ZZ"_s && empresa != logada.trimmed())
            return recusa(u"A Empresa desta Conta é diferente da Empresa atual !"_s);
    }
    return true;
}

bool TCadCdPra::validaDesativacao()
{
    if (!chkPrazoDesativado->isChecked())
        return true;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM (SELECT FIRST 10 1 AS TIPO, CODIGO, NOME FROM CARTCON "
            "WHERE TIPO = '2' AND CODPRAZO = :C ORDER BY CODIGO) UNION ALL "
            "SELECT * FROM (SELECT FIRST 10 2 AS TIPO, CODCLIENTE, NOME FROM CLIENTE "
            "WHERE CODPRAZO = :C ORDER BY CODCLIENTE) UNION ALL "
            "SELECT * FROM (SELECT FIRST 10 3 AS TIPO, CODIGO, NOME FROM CARTCON "
            "WHERE TIPO = '1' AND CODPRAZO = :C ORDER BY CODIGO) UNION ALL "
            "SELECT * FROM (SELECT FIRST 10 4 AS TIPO, CODFINANCEIRA, DESCRICAO FROM FINANCEIRA "
            "WHERE CODPRAZO = :C ORDER BY CODFINANCEIRA) ORDER BY 1, 2"_s);
    qry.ParamByName(u"C"_s).AsString(CodPrazo->text());
    QMap<int, QStringList> porTipo;
    for (qry.Open(); !qry.Eof(); qry.Next())
        porTipo[qry.Fields(0).AsInteger()]
            << qry.Fields(1).AsString().trimmed() + u" - "_s + qry.Fields(2).AsString().trimmed();
    if (porTipo.isEmpty())
        return true;
    QString mensagem = u"O prazo não pode ser desativado pois está vinculado a cartões, clientes, "
                       "financeiras e/ou convênios. \n"_s;
    const std::pair<int, QString> titulos[] = {{1, u"Cartões: "_s},
                                               {3, u"Convenios: "_s},
                                               {4, u"Financeiras: "_s},
                                               {2, u"Clientes: "_s}};
    for (const auto &[tipo, titulo] : titulos)
        if (porTipo.contains(tipo))
            mensagem += titulo + porTipo.value(tipo).join(u", "_s) + u".\n"_s;
    TMessageUtil::Alerta(mensagem, chkPrazoDesativado);
    return false;
}

void TCadCdPra::BtOkClick()
{
    if (MOpcao == u"C"_s) {
        if (!m_localizada)
            CodPrazoExit(true);
        return;
    }
    if (MOpcao == u"E"_s) {
        if (!m_localizada) {
            if (!CodPrazoExit(false))
                return;
            PMostraDados(CodPrazo->text());
        }
        PExclui(false);
        return;
    }
    if (MOpcao != u"I"_s && MOpcao != u"A"_s)
        return;
    if (!m_localizada && MOpcao == u"A"_s) {
        CodPrazoExit(true);
        return;
    }
    if (!validaCampos())
        return;
    double percentuais = 0;
    bool semPrazos = numero(NumDiaVencer) == 0 && numero(NumParcelas) == 0;
    for (int k = 0; k < 12; ++k) {
        percentuais += numero(Percent[k]);
        semPrazos = semPrazos && numero(Prazo[k]) == 0;
    }
    if (percentuais > 0 && std::abs(percentuais - 100) > 1e-9) {
        TMessageUtil::Alerta(u"Percentuais não totalizam 100%."_s, Percent[0]);
        return;
    }
    if (semPrazos
        && !TMessageUtil::Pergunta(
            u"O prazo de pagamento que está sendo gravado não possui prazos definidos; por esse "
            "motivo, \n se for gerado um contas a receber, este terá o mesmo tratamento que o "
            "prazo '000-A Vista'.\n Deseja gravar o prazo de pagamento sem nenhum prazo? "_s)) {
        (rbParcelas->isChecked() ? NumParcelas : Prazo[0])->setFocus();
        return;
    }

    const bool dia = numero(NumDiaVencer) != 0;
    const bool integracao = !rgTipoIntegracao->isHidden();
    const int tipoIntegracao = rgTipoIntegracao->currentIndex() + 1;
    int tipoVenda = TipoVenda->currentIndex() >= 0 ? TipoVenda->currentIndex() + 3
                    : MOpcao == u"I"_s                ? 2
                    : m_tipoVendaAnterior >= 0 && m_tipoVendaAnterior <= 2 ? m_tipoVendaAnterior
                                                                            : -1;
    QStringList colunas{u"DESCRICAO"_s,      u"DESCPRIVENC"_s,  u"NUMPARCELAS"_s,
                        u"INTERVALODIASPARCELAS"_s, u"VENCERNODIA"_s, u"CARENCIA"_s,
                        u"CODFORMA"_s,       u"AUMENTOPRECO1"_s, u"PERCAUTORIZADO"_s,
                        u"PERCPERDA"_s,      u"TXEMISSAOBOLETO"_s, u"DESATIVADO"_s,
                        u"MUDAPRAZOMEDIO"_s, u"UTILIZACONVENIO"_s, u"FORMAPGTOAPENASRECEBER"_s,
                        u"GERARCXATOTAL"_s,  u"LIBCREDITO"_s,   u"FORMAPGTOOUTROS"_s,
                        u"TIPOVENDA"_s};
    for (int k = 1; k <= 12; ++k)
        colunas << u"PRAZO%1"_s.arg(k) << u"PERCENT%1"_s.arg(k);
    if (integracao)
        colunas << u"TIPOINTEGRACAO"_s << u"DIASCOMPENSACAO"_s << u"GERALANCCH"_s
                << u"CODBANCO"_s << u"CODAGEN"_s << u"CONTA"_s << u"CONTACX"_s;
    QString sql;
    if (MOpcao == u"I"_s) {
        QStringList marcadores{u":CODPRAZO"_s};
        for (const QString &c : std::as_const(colunas))
            marcadores << u':' + c;
        sql = u"INSERT INTO CONDPAG (CODPRAZO, %1) VALUES (%2)"_s.arg(colunas.join(u", "_s),
                                                                      marcadores.join(u", "_s));
    } else {
        QStringList pares;
        for (const QString &c : std::as_const(colunas))
            pares << c + u" = :"_s + c;
        sql = u"UPDATE CONDPAG SET %1 WHERE CODPRAZO = :CODPRAZO"_s.arg(pares.join(u", "_s));
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(sql);
    const auto s = [&qry](const QString &pNome, const QString &pValor) {
        qry.ParamByName(pNome).AsString(pValor);
    };
    const auto t = [&s](const QString &pNome, const QString &pValor) {
        // An empty optional code is stored as null, not as blanks.
        if (pValor.trimmed().isEmpty())
            return;
        s(pNome, pValor);
    };
    s(u"CODPRAZO"_s, CodPrazo->text());
    s(u"DESCRICAO"_s, Descricao->text().trimmed());
    s(u"DESCPRIVENC"_s, DescPriVenc->text());
    const bool parcelas = rbParcelas->isChecked();
    qry.ParamByName(u"NUMPARCELAS"_s).AsInteger(parcelas ? int(numero(NumParcelas)) : 0);
    qry.ParamByName(u"INTERVALODIASPARCELAS"_s)
        .AsInteger(parcelas ? int(numero(edtInterParcelas)) : 0);
    qry.ParamByName(u"VENCERNODIA"_s).AsInteger(int(numero(NumDiaVencer)));
    qry.ParamByName(u"CARENCIA"_s).AsInteger(int(numero(Carencia)));
    qry.ParamByName(u"CODFORMA"_s).Clear();
    t(u"CODFORMA"_s, CodForma->text().trimmed().isEmpty()
                         ? QString()
                         : CodForma->text().trimmed().rightJustified(2, u'0'));
    qry.ParamByName(u"AUMENTOPRECO1"_s).AsFloat(numero(AumentoPreco1));
    qry.ParamByName(u"PERCAUTORIZADO"_s).AsFloat(numero(PercAutorizado));
    qry.ParamByName(u"PERCPERDA"_s).AsFloat(numero(PercPerda));
    qry.ParamByName(u"TXEMISSAOBOLETO"_s).AsFloat(numero(TxEmissaoBoleto));
    s(u"DESATIVADO"_s, sn(chkPrazoDesativado));
    s(u"MUDAPRAZOMEDIO"_s, sn(cbMudaPrazoMedio));
    s(u"UTILIZACONVENIO"_s, sn(cbUtilizaConvenio));
    s(u"FORMAPGTOAPENASRECEBER"_s, sn(cbFormaPgtoApenasReceber));
    s(u"GERARCXATOTAL"_s, sn(GerarCxaTotal));
    s(u"LIBCREDITO"_s, sn(UtilizaLC));
    qry.ParamByName(u"FORMAPGTOOUTROS"_s).AsInteger(chkOutros->isChecked() ? 1 : 0);
    if (tipoVenda >= 0)
        qry.ParamByName(u"TIPOVENDA"_s).AsInteger(tipoVenda);
    else
        qry.ParamByName(u"TIPOVENDA"_s).Clear();
    for (int k = 0; k < 12; ++k) {
        // Days are whole; a fixed day or "Parcelas" stores no day counts.
        const bool zera = dia || parcelas;
        qry.ParamByName(u"PRAZO%1"_s.arg(k + 1))
            .AsFloat(zera ? 0.0 : std::round(numero(Prazo[k])));
        qry.ParamByName(u"PERCENT%1"_s.arg(k + 1))
            .AsFloat(zera ? 0.0 : std::round(numero(Percent[k]) * 100) / 100);
    }
    if (integracao) {
        qry.ParamByName(u"TIPOINTEGRACAO"_s).AsInteger(tipoIntegracao);
        qry.ParamByName(u"DIASCOMPENSACAO"_s)
            .AsInteger(tipoIntegracao >= 3 ? int(numero(DiasCompensacao)) : 0);
        s(u"GERALANCCH"_s, sn(ckGeraLancCH));
        for (const auto &[nome, c, usa] :
             {std::tuple{u"CODBANCO"_s, CodBanco, tipoIntegracao == 1},
              std::tuple{u"CODAGEN"_s, CodAgen, tipoIntegracao == 1},
              std::tuple{u"CONTA"_s, Conta, tipoIntegracao == 1},
              std::tuple{u"CONTACX"_s, ContaCxa, tipoIntegracao == 2}}) {
            qry.ParamByName(nome).Clear();
            if (usa)
                t(nome, c->text());
        }
    }
    // The row and its audit entry are written together or not at all.
    TEscopoTransacao transacao(vConexao);
    qry.ExecSql();
    TQueryBdeDbExpress gravado(vConexao);
    gravado.SQL(u"SELECT GERARCXATOTAL FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
    gravado.ParamByName(u"CODPRAZO"_s).AsString(CodPrazo->text());
    gravado.Open();
    funcoes::GravaMovLog(vConexao, u"CONDPAG"_s, u"GerarCxaTotal "_s + CodPrazo->text(),
                         MOpcao == u"I"_s ? u"I"_s : u"A"_s,
                         u"GerarCxaTotal = "_s + gravado.FieldByName(u"GERARCXATOTAL"_s).AsString());
    gravado.Close();
    gravaIntegracao(CodPrazo->text(), MOpcao == u"I"_s ? u"I"_s : u"A"_s);
    transacao.Confirma();
    if (MOpcao == u"I"_s)
        PExecutaOpcao(u"I"_s);
    else
        HabilitaOpcao();
}

void TCadCdPra::gravaIntegracao(const QString &pCodigo, const QString &pAcao)
{
    if (!m_usaIntegracao)
        return;
    TQueryBdeDbExpress origem(vConexao);
    origem.SQL(u"SELECT * FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"_s);
    origem.ParamByName(u"CODPRAZO"_s).AsString(pCodigo);
    origem.Open();
    // A term's row (36 numbers among its columns) does not fit the three pieces of the table
    // writer, which would refuse every save; the query writer keeps the rest in CAMPO6.
    TQueryBdeDbExpress destino(vConexao);
    destino.SQL(u"INSERT INTO MVINTEG (DT_MOVIMENTO, CHAVE, ACAO, ALIAS, TABELA, CAMPO1, CAMPO2, "
                "CAMPO3, CAMPO4, CAMPO5, CAMPO6) VALUES (:Data, :Chave, :Acao, :Alias, :Tabela, "
                ":Campo1, :Campo2, :Campo3, :Campo4, :Campo5, :Campo6)"_s);
    funcoes::GravaMvIntegQuery(u"CondPag"_s, pCodigo, pAcao, destino, origem);
}

void TCadCdPra::carregaLista(QComboBox *pLista, const QString &pSql, const QStringList &pValores)
{
    pLista->clear();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pSql);
    for (int i = 0; i < pValores.size(); ++i)
        qry.ParamByName(u"P%1"_s.arg(i)).AsString(pValores.at(i));
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const QString codigo = qry.Fields(0).AsString().trimmed();
        const QString nome = qry.Fields(1).AsString().trimmed();
        pLista->addItem(nome == codigo ? codigo : codigo + u" - "_s + nome, codigo);
    }
    QLineEdit *codigo = nullptr;
    for (QLineEdit *c : {CodForma, CodBanco, CodAgen, Conta, ContaCxa})
        if (listaDe(c) == pLista)
            codigo = c;
    pLista->setCurrentIndex(codigo ? pLista->findData(codigo->text().trimmed()) : -1);
}

void TCadCdPra::carregaAgencias()
{
    carregaLista(MostraAgen,
                 u"SELECT CODAGEN, NOMEAGEN FROM AGENCIA WHERE CODBANCO = :P0 ORDER BY NOMEAGEN"_s,
                 {CodBanco->text().trimmed()});
    carregaContas();
}

void TCadCdPra::carregaContas()
{
    carregaLista(MostraConta,
                 u"SELECT CONTA, CONTA FROM CONTAS WHERE CODBANCO = :P0 AND CODAGEN = :P1 "
                 "ORDER BY 1"_s,
                 {CodBanco->text().trimmed(), CodAgen->text().trimmed()});
}

QComboBox *TCadCdPra::listaDe(QObject *pCampo) const
{
    if (pCampo == CodForma)
        return MostraForma;
    if (pCampo == CodBanco)
        return MostraBanco;
    if (pCampo == CodAgen)
        return MostraAgen;
    if (pCampo == Conta)
        return MostraConta;
    if (pCampo == ContaCxa)
        return MostraCx;
    return nullptr;
}

void TCadCdPra::BtListaClick()
{
    TListagemTexto listagem;
    listagem.NomeTela = objectName();
    listagem.Titulo = u"Relatório Prazo de Pagamento"_s;
    listagem.Colunas1 = u"Código,000;Descrição,005;Prazo1,025;%1,032;Prazo2,035;%2,042;"
                        "Prazo3,045;%3,052;Prazo4,055;%4,062;Prazo5,065;%5,072;Prazo6,075;"
                        "%6,082;Prazo7,085;%7,092;Prazo8,095;%8,102;Prazo9,105;%9,112;"
                        "Prazo10,115;%10,122;Prazo11,125;%11,132;Prazo12,135;%12,142;"
                        "Encargos,145"_s;
    listagem.LarguraPagina = 160;
    listagem.Direita2 = u"Usuário: "_s + funcoes::UsuarioAtual;
    listagem.Corpo = [this](TMotorImpressaoTexto &pMotor) { imprimeListagem(pMotor); };
    const bool impresso = ListagemTexto::Imprime(vConexao, this, listagem);
    raise();
    activateWindow();
    if (!impresso)
        BtLista->setFocus();
}

void TCadCdPra::imprimeListagem(TMotorImpressaoTexto &pMotor)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT * FROM CONDPAG ORDER BY CODPRAZO"_s);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        pMotor.ImprString({}, qry.FieldByName(u"CODPRAZO"_s).AsString().trimmed(), false, 0);
        pMotor.ImprString({}, qry.FieldByName(u"DESCRICAO"_s).AsString().trimmed(), false, 5);
        for (int k = 0; k < 12; ++k) {
            const double prazo = qry.FieldByName(u"PRAZO%1"_s.arg(k + 1)).AsFloat();
            const double percentual = qry.FieldByName(u"PERCENT%1"_s.arg(k + 1)).AsFloat();
            pMotor.ImprString({}, QString::number(std::llround(prazo)), false, 25 + k * 10);
            pMotor.ImprString({}, texto(percentual), false, 32 + k * 10);
        }
        pMotor.ImprString({}, br.toString(qry.FieldByName(u"AUMENTOPRECO1"_s).AsFloat(), 'f', 2),
                          true, 145);
    }
}

void TCadCdPra::BtCancelarClick()
{
    HabilitaOpcao();
}

void TCadCdPra::BtPesqClick()
{
    HabilitaOpcao();
    MOpcao = u"P"_s;
    Status->setText(u"Pesquisa"_s);
    m_pesquisa.clear();
    GridPesquisa->setRowCount(0);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODPRAZO, DESCRICAO FROM CONDPAG ORDER BY DESCRICAO"_s);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const int linha = GridPesquisa->rowCount();
        GridPesquisa->insertRow(linha);
        GridPesquisa->setItem(linha, 0, new QTableWidgetItem(qry.Fields(0).AsString()));
        GridPesquisa->setItem(linha, 1, new QTableWidgetItem(qry.Fields(1).AsString()));
    }
    GridPesquisa->show();
    BtVoltar->setEnabled(true);
    if (GridPesquisa->rowCount() > 0)
        GridPesquisa->setCurrentCell(0, 1);
    GridPesquisa->setFocus();
}

void TCadCdPra::escolhePesquisa()
{
    const int linha = GridPesquisa->currentRow();
    if (linha < 0)
        return;
    const QString codigo = GridPesquisa->item(linha, 0)->text();
    PExecutaOpcao(u"C"_s);
    CodPrazo->setText(codigo);
    CodPrazoExit(true);
}

void TCadCdPra::navega(int pPasso)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(pPasso > 0 ? u"SELECT FIRST 1 CODPRAZO FROM CONDPAG WHERE CODPRAZO > :C "
                         "ORDER BY CODPRAZO"_s
                       : u"SELECT FIRST 1 CODPRAZO FROM CONDPAG WHERE CODPRAZO < :C "
                         "ORDER BY CODPRAZO DESC"_s);
    qry.ParamByName(u"C"_s).AsString(CodPrazo->text());
    qry.Open();
    QString codigo;
    if (qry.Eof()) {
        QApplication::beep();
        TQueryBdeDbExpress volta(vConexao);
        volta.SQL(pPasso > 0 ? u"SELECT FIRST 1 CODPRAZO FROM CONDPAG ORDER BY CODPRAZO"_s
                             : u"SELECT FIRST 1 CODPRAZO FROM CONDPAG ORDER BY CODPRAZO DESC"_s);
        volta.Open();
        codigo = volta.Eof() ? QString() : volta.Fields(0).AsString();
    } else {
        codigo = qry.Fields(0).AsString();
    }
    if (!codigo.isEmpty())
        PMostraDados(codigo);
}

void TCadCdPra::btnVideoTreiClick()
{
    QString endereco;
    funcoes::RetornaUrlVideoTreinamento(vConexao, u"CADCDPAG"_s, endereco);
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    // Only a web address is handed to the system: a stored path or command is never run.
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != u"http"_s && esquema != u"https"_s) || url.host().isEmpty()) {
        TMessageUtil::Alerta(u"Ocorreu um erro ao tentar abrir a URL do vídeo\n"_s
                             + u"Endereço inválido: "_s + endereco.trimmed());
        return;
    }
    if (!QDesktopServices::openUrl(url))
        TMessageUtil::Alerta(u"Ocorreu um erro ao tentar abrir a URL do vídeo\n"_s
                             + u"O sistema não abriu o endereço."_s);
}

bool TCadCdPra::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(pObjeto, pEvento);
    auto *tecla = static_cast<QKeyEvent *>(pEvento);
    if (pObjeto == GridPesquisa) {
        switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            protegido(this, [this] { escolhePesquisa(); });
            return true;
        case Qt::Key_Delete:
            // The same deletion, with the same checks, for whoever may delete.
            if (nivel() == u"3"_s && GridPesquisa->currentRow() >= 0) {
                const QString codigo = GridPesquisa->item(GridPesquisa->currentRow(), 0)->text();
                protegido(this, [this, codigo] {
                    PExecutaOpcao(u"E"_s);
                    CodPrazo->setText(codigo);
                    m_localizada = true;
                    PExclui(false);
                });
            }
            return true;
        case Qt::Key_Escape:
            HabilitaOpcao();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            m_pesquisa.clear();
            return false;
        default:
            if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint()) {
                m_pesquisa += tecla->text().toUpper();
                for (int linha = 0; linha < GridPesquisa->rowCount(); ++linha)
                    if (GridPesquisa->item(linha, 1)->text().startsWith(m_pesquisa)) {
                        GridPesquisa->setCurrentCell(linha, 1);
                        break;
                    }
                return true;
            }
            return false;
        }
    }
    if ((pObjeto == NumParcelas || pObjeto == edtInterParcelas) && tecla->key() == Qt::Key_Minus)
        return true;
    if (QComboBox *l = listaDe(pObjeto);
        l && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        && static_cast<QLineEdit *>(pObjeto)->text().trimmed().isEmpty() && l->isVisible()
        && l->isEnabled()) {
        // An empty code is chosen from its list.
        l->setFocus();
        l->showPopup();
        return true;
    }
    for (QLineEdit *c : {CodBanco, CodAgen, Conta, ContaCxa})
        if (pObjeto == c && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            protegido(this, [this, c] {
                if (contaExit(c))
                    focusNextChild();
            });
            return true;
        }
    if (pObjeto == CodPrazo && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        protegido(this, [this] {
            if (CodPrazoExit(true) && MOpcao == u"I"_s)
                Descricao->setFocus();
        });
        return true;
    }
    for (int k = 0; k < 12; ++k)
        if ((pObjeto == Prazo[k] || pObjeto == Percent[k])
            && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            protegido(this, [this, k] {
                if (regraPrazos(k))
                    focusNextChild();
            });
            return true;
        }
    return QWidget::eventFilter(pObjeto, pEvento);
}
