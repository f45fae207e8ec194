#include "partners/sellers/UFCdPracTr.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Acessos.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/ListagemTexto.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/TeclasDaTela.h"
#include "partners/sellers/UPracTraBO.h"
#include "platform/EBase.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString g_semPracas = u"Não existe nenhuma praça de trabalho cadastrada!"_s;
const QStringList g_estados{u"AC"_s, u"AL"_s, u"AP"_s, u"AM"_s, u"BA"_s, u"CE"_s, u"DF"_s,
                            u"ES"_s, u"GO"_s, u"MA"_s, u"MT"_s, u"MS"_s, u"MG"_s, u"PA"_s,
                            u"PB"_s, u"PR"_s, u"PE"_s, u"PI"_s, u"RJ"_s, u"RN"_s, u"RS"_s,
                            u"RO"_s, u"RR"_s, u"SC"_s, u"SP"_s, u"SE"_s, u"TO"_s};

QTableWidget *gradeFCdPracTr(const QString &pNome, const QStringList &pTitulos, QWidget *pPai)
{
    auto *tabela = new QTableWidget(0, pTitulos.size(), pPai);
    tabela->setObjectName(pNome);
    tabela->setHorizontalHeaderLabels(pTitulos);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->verticalHeader()->hide();
    return tabela;
}

void preencheLinha(QTableWidget *pGrade, const QStringList &pTextos)
{
    const int linha = pGrade->rowCount();
    pGrade->insertRow(linha);
    for (int coluna = 0; coluna < pTextos.size(); ++coluna)
        pGrade->setItem(linha, coluna, new QTableWidgetItem(pTextos[coluna]));
}

} // namespace

TFCdPracTr::TFCdPracTr(TFbConexao &pConexao, QWidget *pParent)
    : QWidget(pParent)
    , CodPraca(new QLineEdit(this))
    , Descricao(new QLineEdit(this))
    , GridPracTra(gradeFCdPracTr(u"GridPracTra"_s, {u"Código"_s, u"Descrição"_s}, this))
    , PnlCidades(new QWidget(this))
    , cbEstados(new QComboBox(PnlCidades))
    , CodCidade(new QLineEdit(PnlCidades))
    , MostraCidade(new QComboBox(PnlCidades))
    , GridCidades(gradeFCdPracTr(u"GridCidades"_s, {u"Código"_s, u"Cidade"_s, u"UF"_s}, PnlCidades))
    , BtIncCidade(new QPushButton(u"Incluir Cidade"_s, PnlCidades))
    , BtExcCidade(new QPushButton(u"Excluir Cidade"_s, PnlCidades))
    , BtVoltarCid(new QPushButton(u"&Voltar"_s, PnlCidades))
    , BtInc(new QPushButton(u"&Inclusão"_s, this))
    , BtAlt(new QPushButton(u"&Alteração"_s, this))
    , BtExc(new QPushButton(u"&Exclusão"_s, this))
    , BtCons(new QPushButton(u"&Consulta"_s, this))
    , BtLista(new QPushButton(u"&Lista"_s, this))
    , BtPesq(new QPushButton(u"&Pesquisa"_s, this))
    , BtOk(new QPushButton(u"&Ok"_s, this))
    , BtCancelar(new QPushButton(u"Ca&ncelar"_s, this))
    , BtAnterior(new QPushButton(u"An&terior"_s, this))
    , BtProximo(new QPushButton(u"P&róximo"_s, this))
    , BtCidades(new QPushButton(u"Ci&dades"_s, this))
    , BtVoltar(new QPushButton(u"&Voltar"_s, this))
    , BtSair(new QPushButton(u"&Sair"_s, this))
    , Status(new QLabel(this))
    , vConexao(pConexao)
{
    setObjectName(u"FCdPracTr"_s);
    setWindowTitle(u"Cadastro de Praça de Trabalho"_s);
    CodPraca->setObjectName(u"CodPraca"_s);
    CodPraca->setMaxLength(4);
    Descricao->setObjectName(u"Descricao"_s);
    Descricao->setMaxLength(40);
    PnlCidades->setObjectName(u"PnlCidades"_s);
    cbEstados->setObjectName(u"cbEstados"_s);
    cbEstados->addItems(g_estados);
    CodCidade->setObjectName(u"CodCidade"_s);
    CodCidade->setMaxLength(5);
    MostraCidade->setObjectName(u"MostraCidade"_s);
    Status->setObjectName(u"Status"_s);
    const std::initializer_list<std::pair<QPushButton *, const char16_t *>> botoes{
        {BtIncCidade, u"BtIncCidade"}, {BtExcCidade, u"BtExcCidade"},
        {BtVoltarCid, u"BtVoltarCid"}, {BtInc, u"BtInc"},
        {BtAlt, u"BtAlt"},             {BtExc, u"BtExc"},
        {BtCons, u"BtCons"},           {BtPesq, u"BtPesq"},
        {BtLista, u"BtLista"},
        {BtOk, u"BtOk"},               {BtCancelar, u"BtCancelar"},
        {BtAnterior, u"BtAnterior"},   {BtProximo, u"BtProximo"},
        {BtCidades, u"BtCidades"},     {BtVoltar, u"BtVoltar"},
        {BtSair, u"BtSair"}};
    for (const auto &[botao, nome] : botoes) {
        botao->setObjectName(QString::fromUtf16(nome));
        botao->setAutoDefault(false);
    }
    for (QWidget *controle : std::initializer_list<QWidget *>{CodPraca, Descricao, CodCidade,
                                                              GridPracTra})
        controle->installEventFilter(this);

    auto *dados = new QGridLayout;
    dados->addWidget(new QLabel(u"Código"_s, this), 0, 0);
    dados->addWidget(CodPraca, 0, 1);
    dados->addWidget(new QLabel(u"Descrição"_s, this), 1, 0);
    dados->addWidget(Descricao, 1, 1);
    auto *cidades = new QGridLayout(PnlCidades);
    cidades->addWidget(cbEstados, 0, 0);
    cidades->addWidget(CodCidade, 0, 1);
    cidades->addWidget(MostraCidade, 0, 2);
    cidades->addWidget(GridCidades, 1, 0, 1, 3);
    auto *botoesCidade = new QHBoxLayout;
    for (QPushButton *botao : {BtIncCidade, BtExcCidade, BtVoltarCid})
        botoesCidade->addWidget(botao);
    cidades->addLayout(botoesCidade, 2, 0, 1, 3);
    auto *barra = new QHBoxLayout;
    for (QPushButton *botao : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtOk, BtCancelar,
                               BtAnterior, BtProximo, BtCidades, BtVoltar, BtSair})
        barra->addWidget(botao);
    auto *coluna = new QVBoxLayout(this);
    coluna->addLayout(dados);
    coluna->addWidget(GridPracTra);
    coluna->addWidget(PnlCidades);
    coluna->addLayout(barra);
    coluna->addWidget(Status);
    GridPracTra->hide();
    PnlCidades->hide();
    BtVoltar->hide();

    const auto liga = [this](QPushButton *pBotao, void (TFCdPracTr::*pAcao)()) {
        connect(pBotao, &QPushButton::clicked, this,
                [this, pAcao] { protegido(this, [this, pAcao] { (this->*pAcao)(); }); });
    };
    connect(BtInc, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { PExecutaOpcao(u"I"_s); }); });
    connect(BtAlt, &QPushButton::clicked, this, [this] {
        protegido(this, [this] {
            if (temPracas())
                PExecutaOpcao(u"A"_s);
        });
    });
    connect(BtCons, &QPushButton::clicked, this, [this] {
        protegido(this, [this] {
            if (temPracas())
                PExecutaOpcao(u"C"_s);
        });
    });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { protegido(this, [this] { navega(-1); }); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { protegido(this, [this] { navega(1); }); });
    liga(BtExc, &TFCdPracTr::BtExcClick);
    connect(BtLista, &QPushButton::clicked, this, [this] {
        protegido(this, [this] {
            if (temPracas())
                PImprime();
        });
    });
    liga(BtPesq, &TFCdPracTr::BtPesqClick);
    liga(BtOk, &TFCdPracTr::BtOkClick);
    liga(BtCancelar, &TFCdPracTr::BtCancelarClick);
    liga(BtVoltar, &TFCdPracTr::BtVoltarClick);
    liga(BtCidades, &TFCdPracTr::BtCidadesClick);
    liga(BtIncCidade, &TFCdPracTr::BtIncCidadeClick);
    liga(BtExcCidade, &TFCdPracTr::BtExcCidadeClick);
    liga(BtVoltarCid, &TFCdPracTr::BtVoltarCidClick);
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    connect(cbEstados, &QComboBox::activated, this,
            [this] { protegido(this, [this] { cbEstadosEscolha(); }); });
    connect(CodCidade, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        MostraCidade->setCurrentIndex(MostraCidade->findData(pTexto.trimmed()));
    });
    connect(MostraCidade, &QComboBox::activated, this, [this](int pIndice) {
        CodCidade->setText(MostraCidade->itemData(pIndice).toString());
    });
    connect(Descricao, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int cursor = Descricao->cursorPosition();
        Descricao->setText(pTexto.toUpper());
        Descricao->setCursorPosition(cursor);
    });
    connect(GridCidades, &QTableWidget::cellClicked, this, [this](int pLinha) {
        MCodCidade = GridCidades->item(pLinha, 0)->text();
    });
    connect(GridPracTra, &QTableWidget::cellDoubleClicked, this, [this](int pLinha) {
        protegido(this, [this, pLinha] { Voltacons(GridPracTra->item(pLinha, 0)->text()); });
    });
    cbEstados->setCurrentIndex(-1);
    HabilitaOpcao();
}

void TFCdPracTr::showEvent(QShowEvent *pEvento)
{
    QWidget::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFCdPracTr"_s, windowTitle());
}

void TFCdPracTr::HabilitaOpcao()
{
    MOpcao.clear();
    m_localizada = false;
    MCodCidade.clear();
    m_edicao = TPracaTrabalho();
    for (QLineEdit *campo : {CodPraca, Descricao}) {
        campo->clear();
        campo->setEnabled(false);
    }
    for (QWidget *controle : std::initializer_list<QWidget *>{
             BtOk, BtCancelar, BtCidades, cbEstados, CodCidade, MostraCidade, BtIncCidade,
             BtExcCidade})
        controle->setEnabled(false);
    GridCidades->setRowCount(0);
    BtProximo->hide();
    BtAnterior->hide();
    QString nivel;
    funcoes::NivelAcessoUsuario(this, nivel);
    const QChar n = nivel.isEmpty() ? QChar() : nivel[0];
    if (n == u'3' || n == u'2' || n == u'1') {
        BtInc->setEnabled(n != u'1');
        BtAlt->setEnabled(n != u'1');
        BtExc->setEnabled(n == u'3');
        BtCons->setEnabled(true);
        BtPesq->setEnabled(true);
        BtLista->setEnabled(n != u'1');
        (n == u'1' ? BtCons : BtInc)->setFocus();
        if (n == u'3')
            Status->clear();
    }
}

void TFCdPracTr::PExecutaOpcao(const QString &pOpcao)
{
    MOpcao = pOpcao;
    CodPraca->setEnabled(false);
    Descricao->setEnabled(false);
    BtCancelar->setEnabled(true);
    BtCidades->setEnabled(true);
    for (QPushButton *botao :
         {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtIncCidade, BtExcCidade})
        botao->setEnabled(false);
    const auto limpa = [this] {
        CodPraca->clear();
        Descricao->clear();
        GridCidades->setRowCount(0);
        m_edicao = TPracaTrabalho();
    };
    if (pOpcao == u"I"_s) {
        Status->setText(u"Inclusão"_s);
        for (QWidget *controle : std::initializer_list<QWidget *>{BtOk, Descricao, BtIncCidade,
                                                                  BtExcCidade})
            controle->setEnabled(true);
        limpa();
        m_edicao.CodPraca = TPracTraBO(vConexao).FProximoCodigo();
        CodPraca->setText(m_edicao.CodPraca);
        Descricao->setFocus();
    } else if (pOpcao == u"A"_s) {
        Status->setText(u"Alteração"_s);
        for (QWidget *controle : std::initializer_list<QWidget *>{
                 BtOk, BtIncCidade, BtExcCidade, CodCidade, MostraCidade, cbEstados})
            controle->setEnabled(true);
        if (m_localizada) {
            Descricao->setEnabled(true);
            BtAnterior->setEnabled(false);
            BtProximo->setEnabled(false);
            Descricao->setFocus();
        } else {
            limpa();
            CodPraca->setEnabled(true);
            CodPraca->setFocus();
        }
    } else {
        Status->setText(pOpcao == u"E"_s ? u"Exclusão"_s : u"Consulta"_s);
        limpa();
        BtOk->setEnabled(true);
        CodPraca->setEnabled(true);
        CodPraca->setFocus();
    }
}

bool TFCdPracTr::temPracas()
{
    if (!TPracTraBO(vConexao).FCodigos().isEmpty())
        return true;
    TMessageUtil::Alerta(g_semPracas);
    return false;
}

bool TFCdPracTr::CodPracaExit2()
{
    if (CodPraca->isEnabled()) {
        if (CodPraca->text().trimmed().isEmpty()) {
            CodPraca->clear();
            TMessageUtil::Alerta(u"Código não pode ficar em branco!"_s, CodPraca);
            return false;
        }
        CodPraca->setText(funcoes::StrZero(CodPraca->text(), 4));
        if (!funcoes::EhInteiro(CodPraca->text())) {
            CodPraca->clear();
            TMessageUtil::Alerta(u"Código inválido!"_s, CodPraca);
            return false;
        }
        if (!TPracTraBO(vConexao).FCodigos().contains(CodPraca->text())) {
            CodPraca->clear();
            TMessageUtil::Alerta(u"Código não cadastrado!"_s, CodPraca);
            return false;
        }
        PMostraDados(CodPraca->text());
        CodPraca->setEnabled(false);
        m_localizada = true;
        if (MOpcao == u"A"_s) {
            Descricao->setEnabled(true);
            Descricao->setFocus();
        } else if (MOpcao == u"E"_s) {
            BtOk->setFocus();
        } else if (MOpcao == u"C"_s) {
            Voltacons(CodPraca->text());
        }
    }
    m_localizada = true;
    return true;
}

bool TFCdPracTr::DescricaoExit2()
{
    if (Descricao->isEnabled() && Descricao->text().trimmed().isEmpty()) {
        TMessageUtil::Alerta(u"Descrição não pode ficar em branco!"_s, Descricao);
        return false;
    }
    return true;
}

void TFCdPracTr::PMostraDados(const QString &pCodigo)
{
    m_edicao = TPracTraBO(vConexao).FRetorna(pCodigo).value_or(TPracaTrabalho());
    CodPraca->setText(m_edicao.CodPraca);
    Descricao->setText(m_edicao.Descricao);
    MDescricao = m_edicao.Descricao;
    mostraCidades();
}

void TFCdPracTr::mostraCidades()
{
    struct Cidade
    {
        QString codigo;
        QString nome;
        QString uf;
    };
    QList<Cidade> cidades;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CIDADE, ESTADO FROM CIDADES WHERE CODCIDADE = :C"_s);
    for (const QString &codigo : std::as_const(m_edicao.Cidades)) {
        qry.Close();
        qry.ParamByName(u"C"_s).AsString(codigo);
        qry.Open();
        cidades.append({codigo, qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed(),
                        qry.Eof() ? QString() : qry.Fields(1).AsString().trimmed()});
    }
    std::stable_sort(cidades.begin(), cidades.end(),
                     [](const Cidade &a, const Cidade &b) { return a.nome < b.nome; });
    GridCidades->setRowCount(0);
    for (const Cidade &cidade : cidades)
        preencheLinha(GridCidades, {cidade.codigo, cidade.nome, cidade.uf});
}

void TFCdPracTr::BtOkClick()
{
    if (!CodPracaExit2())
        return;
    if (m_edicao.Cidades.isEmpty()) {
        TMessageUtil::Alerta(u"Nenhuma cidade cadastrada para esta praça!"_s, BtCidades);
        return;
    }
    if (!DescricaoExit2())
        return;
    TPracTraBO bo(vConexao);
    if (MOpcao == u"I"_s) {
        m_edicao.Descricao = Descricao->text().trimmed();
        bo.Grava(m_edicao);
        TMessageUtil::Informacao(u"Praça de trabalho gravada com sucesso!"_s);
        // Inclusion goes on with the next territory.
        CodCidade->clear();
        MostraCidade->setCurrentIndex(-1);
        Descricao->clear();
        GridCidades->setRowCount(0);
        m_edicao = TPracaTrabalho();
        m_edicao.CodPraca = bo.FProximoCodigo();
        CodPraca->setText(m_edicao.CodPraca);
        Descricao->setFocus();
    } else if (MOpcao == u"A"_s) {
        const QString codigo = funcoes::StrZero(CodPraca->text(), 4);
        if (!bo.FCodigos().contains(codigo)) {
            TMessageUtil::Alerta(u"Praça de trabalho informada não encontrada!"_s);
            return;
        }
        m_edicao.CodPraca = codigo;
        m_edicao.Descricao = Descricao->text().trimmed();
        bo.Grava(m_edicao);
        TMessageUtil::Informacao(u"Alteração gravada com sucesso!"_s);
        Voltacons(codigo);
    } else if (MOpcao == u"E"_s) {
        PExclui();
    }
}

void TFCdPracTr::PExclui()
{
    const QString codigo = funcoes::StrZero(CodPraca->text(), 4);
    if (TMessageUtil::Pergunta(
            u"Você deseja excluir esta praça com todas as cidades relacionadas a ela?"_s)) {
        TPracTraBO(vConexao).Exclui(codigo);
        TMessageUtil::Informacao(u"Praça de trabalho excluída com sucesso!"_s);
    }
    m_localizada = false;
    PExecutaOpcao(u"E"_s);
}

void TFCdPracTr::BtCancelarClick()
{
    // Nothing was written while editing: dropping the edits is the whole cancel.
    GridPracTra->hide();
    PnlCidades->hide();
    BtVoltar->hide();
    HabilitaOpcao();
}

void TFCdPracTr::BtExcClick()
{
    if (!m_localizada) {
        if (temPracas())
            PExecutaOpcao(u"E"_s);
        return;
    }
    ExcluiLocalizada();
}

void TFCdPracTr::ExcluiLocalizada()
{
    BtCidades->setEnabled(false);
    const QString codigo = CodPraca->text().trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::Alerta(u"Informe o código da praça a ser excluída!"_s);
        return;
    }
    bool vinculada = false;
    try {
        vinculada = TPracTraBO(vConexao).FPracaVinculada(codigo);
    } catch (const EBase &e) {
        TMessageUtil::Alerta(u"Problemas ao consultar Praça de Trabalho para o Vendedor.\nMotivo: "_s
                             + e.Message());
    }
    if (vinculada) {
        TMessageUtil::Alerta(u"Não é permitido a exclusão, pois existe(m) vendedor(es)"
                             u" vinculado(s) a esta Praça de Trabalho."_s);
        return;
    }
    if (!TMessageUtil::Pergunta(u"Confirma a exclusão desta praça de trabalho?"_s))
        return;
    TPracTraBO(vConexao).Exclui(codigo);
    TMessageUtil::Informacao(u"Praça de trabalho excluída com sucesso!"_s);
    m_localizada = false;
    PExecutaOpcao(u"E"_s);
}

void TFCdPracTr::BtPesqClick()
{
    if (!temPracas())
        return;
    Status->setText(u"Pesquisa"_s);
    MOpcao = u"P"_s;
    m_localizada = true;
    for (QPushButton *botao : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtSair})
        botao->hide();
    BtVoltar->show();
    BtVoltar->setEnabled(true);
    GridPracTra->setRowCount(0);
    TPracTraBO bo(vConexao);
    for (const QString &codigo : bo.FCodigos())
        preencheLinha(GridPracTra, {codigo, bo.FRetorna(codigo)->Descricao});
    GridPracTra->show();
    GridPracTra->selectRow(0);
    GridPracTra->setFocus();
}

void TFCdPracTr::Voltacons(const QString &pCodigo)
{
    Status->setText(u"Consulta"_s);
    CodPraca->setEnabled(false);
    Descricao->setEnabled(false);
    PMostraDados(pCodigo);
    GridPracTra->hide();
    BtVoltar->hide();
    for (QPushButton *botao : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtSair})
        botao->show();
    QString nivel;
    funcoes::NivelAcessoUsuario(this, nivel);
    BtAlt->setEnabled(nivel.startsWith(u'3') || nivel.startsWith(u'2'));
    BtExc->setEnabled(nivel.startsWith(u'3'));
    for (QPushButton *botao : {BtAnterior, BtProximo}) {
        botao->show();
        botao->setEnabled(true);
    }
    for (QWidget *controle : std::initializer_list<QWidget *>{
             BtInc, BtPesq, BtLista, BtCons, BtIncCidade, BtExcCidade, CodCidade, MostraCidade,
             cbEstados, BtOk})
        controle->setEnabled(false);
    BtCidades->setEnabled(true);
    BtCancelar->setEnabled(true);
    MOpcao = u"P"_s;
    m_localizada = true;
    BtProximo->setFocus();
}

void TFCdPracTr::BtVoltarClick()
{
    GridPracTra->hide();
    for (QPushButton *botao : {BtInc, BtAlt, BtExc, BtCons, BtLista, BtPesq, BtSair})
        botao->show();
    BtVoltar->hide();
    HabilitaOpcao();
}

void TFCdPracTr::navega(int pPasso)
{
    const QStringList codigos = TPracTraBO(vConexao).FCodigos();
    if (codigos.isEmpty()) {
        TMessageUtil::Alerta(g_semPracas);
        return;
    }
    qsizetype indice = codigos.indexOf(CodPraca->text()) + pPasso;
    if (indice < 0 || indice >= codigos.size()) {
        QApplication::beep();
        indice = indice < 0 ? codigos.size() - 1 : 0;
    }
    PMostraDados(codigos[indice]);
}

void TFCdPracTr::BtCidadesClick()
{
    PnlCidades->show();
    setWindowTitle(u"Inclusão de Cidades por Praça de Trabalho"_s);
    mostraCidades();
    if (MOpcao == u"I"_s || MOpcao == u"A"_s) {
        BtIncCidade->setEnabled(true);
        BtExcCidade->setEnabled(true);
        CodCidade->setEnabled(false);
        MostraCidade->setEnabled(false);
        cbEstados->setEnabled(true);
        cbEstados->setFocus();
    } else {
        BtVoltarCid->setFocus();
    }
}

void TFCdPracTr::cbEstadosEscolha()
{
    MostraCidade->clear();
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :E ORDER BY CIDADE"_s);
    qry.ParamByName(u"E"_s).AsString(cbEstados->currentText());
    for (qry.Open(); !qry.Eof(); qry.Next())
        MostraCidade->addItem(qry.Fields(1).AsString().trimmed() + u" - "_s
                                  + qry.Fields(0).AsString().trimmed(),
                              qry.Fields(0).AsString().trimmed());
    MostraCidade->setCurrentIndex(-1);
    CodCidade->clear();
    CodCidade->setEnabled(true);
    MostraCidade->setEnabled(true);
    CodCidade->setFocus();
}

bool TFCdPracTr::CodCidadeExit2()
{
    if (!CodCidade->isEnabled())
        return true;
    if (CodCidade->text().trimmed().isEmpty()) {
        if (MostraCidade->currentIndex() < 0) {
            MostraCidade->setFocus();
            return false;
        }
        CodCidade->setText(MostraCidade->currentData().toString());
    }
    CodCidade->setText(funcoes::StrZero(CodCidade->text(), 5));
    const int indice = MostraCidade->findData(CodCidade->text());
    if (indice < 0) {
        CodCidade->clear();
        TMessageUtil::Alerta(u"Código da cidade não cadastrado!"_s, CodCidade);
        return false;
    }
    MostraCidade->setCurrentIndex(indice);
    BtIncCidade->setFocus();
    return true;
}

void TFCdPracTr::BtIncCidadeClick()
{
    if (cbEstados->currentIndex() < 0) {
        TMessageUtil::Alerta(u"Estado não pode ficar em branco!"_s, cbEstados);
        return;
    }
    QString codigo = CodCidade->text().trimmed();
    if (codigo.isEmpty() && MostraCidade->currentIndex() >= 0)
        codigo = MostraCidade->currentData().toString();
    if (codigo.isEmpty()) {
        TMessageUtil::Alerta(u"Código da cidade não pode ficar em branco!"_s, CodCidade);
        return;
    }
    codigo = funcoes::StrZero(codigo, 5);
    CodCidade->setText(codigo);
    if (m_edicao.Cidades.contains(codigo)) {
        TMessageUtil::Alerta(u"Cidade já cadastrada para esta praça!"_s, CodCidade);
        return;
    }
    if (!TPracTraBO(vConexao).FCidadeExiste(codigo)) {
        TMessageUtil::Alerta(u"Cidade informada não cadastrada!"_s, CodCidade);
        return;
    }
    m_edicao.AdicionaCidade(codigo);
    mostraCidades();
}

void TFCdPracTr::BtExcCidadeClick()
{
    if (m_edicao.Cidades.isEmpty()) {
        TMessageUtil::Alerta(u"Nenhuma cidade cadastrada!"_s);
        return;
    }
    if (MCodCidade.isEmpty()) {
        TMessageUtil::Alerta(u"Nenhuma cidade selecionada para exclusão!"_s);
        return;
    }
    m_edicao.RemoveCidade(MCodCidade);
    MCodCidade.clear();
    mostraCidades();
}

void TFCdPracTr::BtVoltarCidClick()
{
    PnlCidades->hide();
    setWindowTitle(u"Cadastro de Praça de Trabalho"_s);
    CodCidade->clear();
    MostraCidade->clear();
    cbEstados->setCurrentIndex(-1);
    MCodCidade.clear();
    (MOpcao == u"I"_s || MOpcao == u"A"_s ? BtOk : BtCancelar)->setFocus();
}

bool TFCdPracTr::trataTecla(QObject *pObjeto, int pTecla)
{
    const auto aperta = [](QPushButton *pBotao) {
        if (pBotao->isEnabled() && pBotao->isVisible())
            pBotao->click();
        return true;
    };
    switch (pTecla) {
    case Qt::Key_F2:
        return aperta(BtInc);
    case Qt::Key_F3:
        return aperta(BtAlt);
    case Qt::Key_F4:
        return aperta(BtExc);
    case Qt::Key_F5:
        return aperta(BtCons);
    case Qt::Key_F6:
        return aperta(BtLista);
    case Qt::Key_F8:
        return aperta(BtPesq);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pObjeto == GridPracTra && GridPracTra->currentRow() >= 0) {
            Voltacons(GridPracTra->item(GridPracTra->currentRow(), 0)->text());
            return true;
        }
        if ((pObjeto == CodPraca && !CodPracaExit2()) || (pObjeto == Descricao && !DescricaoExit2())
            || (pObjeto == CodCidade && !CodCidadeExit2()))
            return true;
        if (pObjeto == CodPraca || pObjeto == Descricao)
            focusNextChild();
        return true;
    case Qt::Key_Escape:
        if (PnlCidades->isVisible())
            BtVoltarCidClick();
        else if (GridPracTra->isVisible())
            BtVoltarClick();
        else if (MOpcao == u"I"_s && !Descricao->text().isEmpty()) {
            Descricao->clear();
            Descricao->setFocus();
        } else if (BtCancelar->isEnabled())
            BtCancelar->click();
        else
            close();
        return true;
    default:
        return false;
    }
}

bool TFCdPracTr::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    return teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(pObjeto, pTecla); })
           || QWidget::eventFilter(pObjeto, pEvento);
}

void TFCdPracTr::keyPressEvent(QKeyEvent *pEvento)
{
    if (!teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(this, pTecla); }))
        QWidget::keyPressEvent(pEvento);
}

void TFCdPracTr::PImprime()
{
    Status->setText(u"Listagem"_s);
    TListagemTexto listagem;
    listagem.NomeTela = objectName();
    listagem.Titulo = TPracTraBO::TituloListagem();
    listagem.Colunas1 = TPracTraBO::ColunasListagem();
    listagem.LarguraPagina = TPracTraBO::LarguraListagem;
    QString usuario;
    try {
        usuario = TSessao::getInstancia().Usuario().Usuario;
    } catch (const std::exception &) {
        // Without a logged user the header names none.
    }
    listagem.Direita2 = u"Usuario: "_s + usuario;
    listagem.Corpo = [this](TMotorImpressaoTexto &pMotor) {
        TPracTraBO(vConexao).ImprimeListagem(pMotor);
    };
    const bool impresso = ListagemTexto::Imprime(vConexao, this, listagem);
    raise();
    activateWindow();
    if (!impresso)
        BtLista->setFocus();
}
