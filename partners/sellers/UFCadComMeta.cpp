#include "partners/sellers/UFCadComMeta.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Numeros.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "partners/sellers/TeclasDaTela.h"
#include "partners/sellers/UFCadMeta.h"
#include "platform/EBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QLocale g_brasilFCadComMeta(QLocale::Portuguese, QLocale::Brazil);
const QString g_existeValidade = u"Já existe comissão cadastrada para a validade informada."_s;

QString valor(double pValor)
{
    return QString::number(pValor, 'f', 2).replace(u'.', u',');
}

QTableWidget *gradeFCadComMeta(const QString &pNome, const QStringList &pTitulos, QWidget *pPai)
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

} // namespace

TFCadComMeta::TFCadComMeta(QWidget *AOwner, TFbConexao &Conexao)
    : QDialog(AOwner)
    , lblNomeVend(new QLabel(this))
    , Paginas(new QStackedWidget(this))
    , MesValidade(new QLineEdit(this))
    , chbComisPadrao(new QCheckBox(u"Comissão Padrão"_s, this))
    , edtMeta(new QLineEdit(this))
    , MostraMeta(new QComboBox(this))
    , BtIncluiMeta(new QPushButton(u"Incluir Meta"_s, this))
    , Comissao(new QLineEdit(this))
    , btIncComis(new QPushButton(u"+"_s, this))
    , dbgComissao(gradeFCadComMeta(u"dbgComissao"_s, {u"Meta"_s, u"Comissão"_s}, this))
    , dbgMetaVend(
          gradeFCadComMeta(u"dbgMetaVend"_s, {u"Código"_s, u"Validade"_s, u"Padrão"_s}, this))
    , BtInc(new QPushButton(u"Incluir"_s, this))
    , BtAlt(new QPushButton(u"Alterar"_s, this))
    , BtExc(new QPushButton(u"Excluir"_s, this))
    , BtCons(new QPushButton(u"Consultar"_s, this))
    , BtPesq(new QPushButton(u"Pesquisar"_s, this))
    , BtOk(new QPushButton(u"OK"_s, this))
    , BtCancel(new QPushButton(u"Cancelar"_s, this))
    , BtSair(new QPushButton(u"Sair"_s, this))
    , Status(new QLabel(this))
    , MConexao(Conexao)
{
    setObjectName(u"FCadComMeta"_s);
    setWindowTitle(u"Cadastro de Comissão por Meta"_s);
    lblNomeVend->setObjectName(u"lblNomeVend"_s);
    MesValidade->setObjectName(u"MesValidade"_s);
    MesValidade->setInputMask(u"99/9999;_"_s);
    chbComisPadrao->setObjectName(u"chbComisPadrao"_s);
    edtMeta->setObjectName(u"edtMeta"_s);
    edtMeta->setMaxLength(9);
    edtMeta->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edtMeta));
    MostraMeta->setObjectName(u"MostraMeta"_s);
    BtIncluiMeta->setObjectName(u"BtIncluiMeta"_s);
    Comissao->setObjectName(u"Comissao"_s);
    Comissao->setMaxLength(6);
    Comissao->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*[,.]?[0-9]{0,2}"_s), Comissao));
    btIncComis->setObjectName(u"btIncComis"_s);
    Status->setObjectName(u"Status"_s);
    const std::initializer_list<std::pair<QPushButton *, QString>> botoes{
        {BtInc, u"BtInc"_s},          {BtAlt, u"BtAlt"_s},   {BtExc, u"BtExc"_s},
        {BtCons, u"BtCons"_s},        {BtPesq, u"BtPesq"_s}, {BtOk, u"BtOk"_s},
        {BtCancel, u"BtCancel"_s},    {BtSair, u"BtSair"_s}, {BtIncluiMeta, u"BtIncluiMeta"_s},
        {btIncComis, u"btIncComis"_s}};
    for (const auto &[botao, nome] : botoes) {
        botao->setObjectName(nome);
        botao->setAutoDefault(false);
    }
    BtInc->setToolTip(u"F2 - Incluir"_s);
    BtAlt->setToolTip(u"F3 - Alterar"_s);
    BtExc->setToolTip(u"F4 - Excluir"_s);
    BtCons->setToolTip(u"F5 - Consultar"_s);
    BtPesq->setToolTip(u"F8 - Pesquisar"_s);
    BtOk->setToolTip(u"F9 - OK"_s);

    auto *principal = new QWidget(Paginas);
    auto *campos = new QGridLayout(principal);
    campos->addWidget(new QLabel(u"Validade"_s, principal), 0, 0);
    campos->addWidget(MesValidade, 0, 1);
    campos->addWidget(chbComisPadrao, 0, 2);
    campos->addWidget(new QLabel(u"Meta"_s, principal), 1, 0);
    campos->addWidget(edtMeta, 1, 1);
    campos->addWidget(MostraMeta, 1, 2);
    campos->addWidget(BtIncluiMeta, 1, 3);
    campos->addWidget(new QLabel(u"Comissão"_s, principal), 2, 0);
    campos->addWidget(Comissao, 2, 1);
    campos->addWidget(btIncComis, 2, 2);
    campos->addWidget(dbgComissao, 3, 0, 1, 4);
    Paginas->addWidget(principal);
    Paginas->addWidget(dbgMetaVend);
    auto *barra = new QHBoxLayout;
    for (QPushButton *botao : {BtInc, BtAlt, BtExc, BtCons, BtPesq, BtOk, BtCancel, BtSair})
        barra->addWidget(botao);
    auto *coluna = new QVBoxLayout(this);
    coluna->addWidget(lblNomeVend);
    coluna->addWidget(Paginas);
    coluna->addLayout(barra);
    coluna->addWidget(Status);
    for (QWidget *controle : std::initializer_list<QWidget *>{
             MesValidade, edtMeta, MostraMeta, Comissao, dbgComissao, dbgMetaVend, chbComisPadrao})
        controle->installEventFilter(this);

    const auto liga = [this](QPushButton *pBotao, std::function<void()> pAcao) {
        connect(pBotao, &QPushButton::clicked, this,
                [this, pAcao = std::move(pAcao)] { protegido(this, pAcao); });
    };
    liga(BtInc, [this] {
        reset();
        MOpcao = u"I"_s;
        ajustaBotoes();
        MesValidade->setFocus();
        Status->setText(u"Inclusão"_s);
    });
    liga(BtAlt, [this] {
        MOpcao = u"A"_s;
        ajustaBotoes();
        MesValidade->setFocus();
        Status->setText(u"Alteração"_s);
    });
    liga(BtExc, [this] { BtExcClick(); });
    liga(BtCons, [this] {
        reset();
        MOpcao = u"C"_s;
        ajustaBotoes();
        MesValidade->setFocus();
        Status->setText(u"Consulta"_s);
    });
    liga(BtPesq, [this] { BtPesqClick(); });
    liga(BtOk, [this] { BtOkClick(); });
    liga(BtCancel, [this] { reset(); });
    liga(btIncComis, [this] { btIncComisClick(); });
    liga(BtIncluiMeta, [this] {
        TFCadMeta metas(this, MConexao);
        metas.exec();
        carregaMetas();
    });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::close);
    connect(chbComisPadrao, &QCheckBox::clicked, this, [this](bool pMarcado) {
        MesValidade->setEnabled(!pMarcado && MOpcao != u"P"_s && MOpcao != u"C"_s
                                && !MOpcao.isEmpty());
        if (pMarcado)
            MesValidade->clear();
    });
    connect(MesValidade, &QLineEdit::textEdited, this,
            [this] { chbComisPadrao->setEnabled(validadeEmBranco() || MOpcao == u"A"_s); });
    connect(edtMeta, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        MostraMeta->setCurrentIndex(MostraMeta->findData(pTexto.trimmed().toInt()));
    });
    connect(MostraMeta, &QComboBox::activated, this, [this](int pIndice) {
        edtMeta->setText(QString::number(MostraMeta->itemData(pIndice).toInt()));
    });
    connect(dbgMetaVend, &QTableWidget::cellDoubleClicked, this,
            [this](int pLinha) { protegido(this, [this, pLinha] { escolhePesquisa(pLinha); }); });
}

void TFCadComMeta::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"UFCadComMeta"_s, windowTitle());
}

void TFCadComMeta::Prepara(const TRecordVendedor &vfVendedor)
{
    MCodVendedor = vfVendedor.CodVendedor.trimmed();
    lblNomeVend->setText(u"Vendedor: "_s + MCodVendedor + u" - "_s + vfVendedor.NomeVendedor);
    carregaMetas();
    reset();
}

void TFCadComMeta::PAbreTela(const TRecordVendedor &vfVendedor)
{
    Prepara(vfVendedor);
    exec();
}

void TFCadComMeta::carregaMetas()
{
    MostraMeta->clear();
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT CODMETA, VALORMAX FROM META ORDER BY VALORMAX"_s);
    for (qry.Open(); !qry.Eof(); qry.Next())
        MostraMeta->addItem(valor(qry.Fields(1).AsFloat()), qry.Fields(0).AsInteger());
    MostraMeta->setCurrentIndex(-1);
}

void TFCadComMeta::reset()
{
    MPesquisou = false;
    MCodComissao = 0;
    MOpcao.clear();
    MesValidade->clear();
    m_linhas.clear();
    mostraLinhas();
    chbComisPadrao->setChecked(true);
    Comissao->setText(u"0"_s);
    edtMeta->clear();
    MostraMeta->setCurrentIndex(-1);
    Paginas->setCurrentIndex(0);
    ajustaBotoes();
    Status->clear();
}

void TFCadComMeta::ajustaBotoes()
{
    const bool livre = MOpcao.isEmpty() || MOpcao == u"P"_s;
    for (QPushButton *botao : {BtInc, BtAlt, BtExc, BtCons, BtPesq})
        botao->setEnabled(livre);
    BtOk->setEnabled(MOpcao == u"I"_s || MOpcao == u"A"_s || MOpcao == u"E"_s);
    MesValidade->setEnabled(!livre);
    const bool editando = MOpcao == u"I"_s || MOpcao == u"A"_s;
    for (QWidget *controle : std::initializer_list<QWidget *>{chbComisPadrao, edtMeta, MostraMeta,
                                                              BtIncluiMeta, Comissao, btIncComis})
        controle->setEnabled(editando);
}

void TFCadComMeta::mostraLinhas()
{
    std::stable_sort(m_linhas.begin(), m_linhas.end(),
                     [](const auto &a, const auto &b) { return a.ValorMax < b.ValorMax; });
    dbgComissao->setRowCount(0);
    for (const TLinhaComissaoMeta &linha : std::as_const(m_linhas)) {
        const int i = dbgComissao->rowCount();
        dbgComissao->insertRow(i);
        dbgComissao->setItem(i, 0,
                             new QTableWidgetItem(QString::number(linha.CodMeta) + u" - "_s
                                                  + valor(linha.ValorMax)));
        dbgComissao->setItem(i, 1, new QTableWidgetItem(valor(linha.Comissao)));
    }
}

bool TFCadComMeta::validadeEmBranco() const
{
    return MesValidade->text().remove(u'/').trimmed().isEmpty();
}

QDate TFCadComMeta::validade() const
{
    return validadeDigitada(MesValidade->text());
}

void TFCadComMeta::carrega(const TComissaoMeta &pComissao)
{
    m_linhas = pComissao.Linhas;
    mostraLinhas();
    MCodComissao = pComissao.CodigoComissao;
    MPesquisou = true;
    chbComisPadrao->setChecked(pComissao.Padrao);
    MesValidade->setText(pComissao.DataValidade.isNull()
                             ? QString()
                             : pComissao.DataValidade.toString(u"MM/yyyy"_s));
}

bool TFCadComMeta::ValidadeExit()
{
    TComissaoMetaBO bo(MConexao);
    std::optional<TComissaoMeta> achada;
    const bool emBranco = validadeEmBranco();
    if (!emBranco) {
        chbComisPadrao->setChecked(false);
        const QDate data = validade();
        if (!data.isValid()) {
            MesValidade->clear();
            TMessageUtil::Alerta(u"Data de validade inválida."_s, MesValidade);
            return false;
        }
        MesValidade->setText(data.toString(u"MM/yyyy"_s));
        achada = bo.FRetorna(MCodVendedor, data);
    } else if (MOpcao != u"I"_s) {
        achada = bo.FRetorna(MCodVendedor, QDate());
        if (achada)
            chbComisPadrao->setChecked(true);
    }
    if (MOpcao == u"I"_s) {
        if (!emBranco && achada) {
            MesValidade->clear();
            TMessageUtil::Alerta(g_existeValidade, MesValidade);
            return false;
        }
        return true;
    }
    if (MOpcao == u"A"_s || MOpcao == u"C"_s) {
        if (achada && MPesquisou) {
            if (achada->CodigoComissao != MCodComissao) {
                MesValidade->clear();
                TMessageUtil::Alerta(g_existeValidade, MesValidade);
                return false;
            }
            return true;
        }
        if (achada) {
            carrega(*achada);
            if (MOpcao == u"C"_s) {
                BtAlt->setEnabled(true);
                BtExc->setEnabled(true);
                BtCancel->setEnabled(true);
                MesValidade->setEnabled(false);
            }
            return true;
        }
        if (!emBranco && (MOpcao == u"C"_s || m_linhas.isEmpty())) {
            MesValidade->clear();
            chbComisPadrao->setEnabled(false);
            TMessageUtil::Alerta(u"Não existe comissão cadastrada para a validade informada."_s,
                                 MesValidade);
            return false;
        }
        if (emBranco && !MPesquisou) {
            TMessageUtil::Alerta(u"Não existe comissão padrão cadastrada."_s, MesValidade);
            return false;
        }
        return true;
    }
    if (MOpcao == u"E"_s) {
        if (!achada) {
            MesValidade->clear();
            TMessageUtil::Alerta(emBranco
                                     ? u"Não há comissão padrão cadastrada."_s
                                     : u"Não há comissão cadastrada para o período informado."_s,
                                 MesValidade);
            return false;
        }
        MCodComissao = achada->CodigoComissao;
        if (TMessageUtil::Pergunta(emBranco ? u"Confirma a exclusão da meta padrão?"_s
                                            : u"Confirma a exclusão?"_s))
            excluiTabela();
        else
            MesValidade->setFocus();
        return true;
    }
    return true;
}

void TFCadComMeta::btIncComisClick()
{
    const QString meta = edtMeta->text().trimmed();
    if (meta.isEmpty()) {
        TMessageUtil::Alerta(u"Meta não pode ficar em branco."_s, edtMeta);
        return;
    }
    const int indice = MostraMeta->findData(meta.toInt());
    if (indice < 0) {
        edtMeta->clear();
        TMessageUtil::Alerta(u"Código não cadastrado."_s, edtMeta);
        return;
    }
    const double comissao = funcoes::ArredondaMascara(
        2, g_brasilFCadComMeta.toDouble(Comissao->text().replace(u'.', u',')));
    if (comissao < 0) {
        TMessageUtil::Alerta(u"Comissão não pode ser menor que zero."_s, Comissao);
        return;
    }
    if (comissao > 100) {
        TMessageUtil::Alerta(u"Comissão não pode ser maior que 100%."_s, Comissao);
        return;
    }
    const int codigo = meta.toInt();
    if (std::any_of(m_linhas.begin(), m_linhas.end(),
                    [codigo](const auto &l) { return l.CodMeta == codigo; })) {
        TMessageUtil::Alerta(u"A meta "_s + meta + u" já foi informada para essa comissão."_s,
                             edtMeta);
        return;
    }
    m_linhas.append({codigo, comissao, g_brasilFCadComMeta.toDouble(MostraMeta->itemText(indice))});
    mostraLinhas();
    edtMeta->clear();
    MostraMeta->setCurrentIndex(-1);
    Comissao->setText(u"0"_s);
    edtMeta->setFocus();
}

void TFCadComMeta::BtOkClick()
{
    const bool emBranco = validadeEmBranco();
    if (emBranco && !chbComisPadrao->isChecked()) {
        TMessageUtil::Alerta(u"Favor preencher o mês e o ano de validade."_s, MesValidade);
        return;
    }
    if (!emBranco && chbComisPadrao->isChecked()) {
        TMessageUtil::Alerta(u"Comissão padrão não pode ter validade definida."_s, MesValidade);
        return;
    }
    if (MOpcao == u"E"_s) {
        ValidadeExit();
        return;
    }
    if (!ValidadeExit())
        return;
    if (chbComisPadrao->isChecked()) {
        const std::optional<TComissaoMeta> padrao =
            TComissaoMetaBO(MConexao).FRetorna(MCodVendedor, QDate());
        if (padrao && (MOpcao == u"I"_s || padrao->CodigoComissao != MCodComissao)) {
            TMessageUtil::Alerta(u"Já existe uma comissão padrão cadastrada."_s);
            return;
        }
    }
    if (m_linhas.isEmpty()) {
        TMessageUtil::Alerta(u"Comissão deve ter ao menos uma meta cadastrada."_s, edtMeta);
        return;
    }
    TComissaoMeta comissao;
    comissao.CodVendedor = MCodVendedor;
    comissao.CodigoComissao = MOpcao == u"I"_s ? 0 : MCodComissao;
    comissao.Padrao = chbComisPadrao->isChecked();
    comissao.DataValidade = comissao.Padrao ? QDate() : validade();
    comissao.Linhas = m_linhas;
    try {
        MCodComissao = TComissaoMetaBO(MConexao).Grava(comissao);
        if (MOpcao == u"I"_s)
            TMessageUtil::Informacao(u"Cadastro realizado com sucesso."_s);
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(u"Ocorreu um erro durante a gravação da comissão:\n"_s
                             + QString::fromUtf8(e.what()));
    }
    if (MOpcao == u"A"_s) {
        MOpcao.clear();
        MPesquisou = true;
        ajustaBotoes();
        Status->clear();
    } else {
        reset();
    }
}

void TFCadComMeta::BtExcClick()
{
    MOpcao = u"E"_s;
    ajustaBotoes();
    if (!MPesquisou) {
        MesValidade->setFocus();
        return;
    }
    Status->setText(u"Exclusão"_s);
    if (TMessageUtil::Pergunta(validadeEmBranco() ? u"Confirma a exclusão da meta padrão?"_s
                                                  : u"Confirma a exclusão?"_s)) {
        excluiTabela();
        return;
    }
    MOpcao.clear();
    ajustaBotoes();
    Status->clear();
}

void TFCadComMeta::excluiTabela()
{
    try {
        TComissaoMetaBO(MConexao).Exclui(MCodVendedor, MCodComissao);
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(u"Ocorreu um erro durante a exclusão:\n"_s
                             + QString::fromUtf8(e.what()));
        return;
    }
    reset();
}

void TFCadComMeta::BtPesqClick()
{
    MOpcao = u"P"_s;
    TQueryBdeDbExpress qry(MConexao);
    qry.SQL(u"SELECT CODIGOCOMISSAO, DATAVALIDADE, PADRAO FROM METAVENDEDOR"
            u" WHERE CODVENDEDOR = :V ORDER BY DATAVALIDADE"_s);
    qry.ParamByName(u"V"_s).AsString(MCodVendedor);
    dbgMetaVend->setRowCount(0);
    for (qry.Open(); !qry.Eof(); qry.Next()) {
        const int i = dbgMetaVend->rowCount();
        dbgMetaVend->insertRow(i);
        dbgMetaVend->setItem(i, 0, new QTableWidgetItem(qry.Fields(0).AsString()));
        dbgMetaVend->setItem(
            i, 1,
            new QTableWidgetItem(qry.Fields(1).IsNull()
                                     ? QString()
                                     : qry.Fields(1).AsDateTime().date().toString(u"MM/yyyy"_s)));
        dbgMetaVend->setItem(i, 2, new QTableWidgetItem(qry.Fields(2).AsString()));
    }
    Paginas->setCurrentIndex(1);
    ajustaBotoes();
    dbgMetaVend->setFocus();
}

void TFCadComMeta::escolhePesquisa(int pLinha)
{
    const bool padrao = dbgMetaVend->item(pLinha, 2)->text().trimmed() == u"1"_s;
    const QDate data = padrao ? QDate() : validadeDigitada(dbgMetaVend->item(pLinha, 1)->text());
    const std::optional<TComissaoMeta> comissao =
        TComissaoMetaBO(MConexao).FRetorna(MCodVendedor, data);
    if (comissao)
        carrega(*comissao);
    Paginas->setCurrentIndex(0);
    MOpcao = u"P"_s;
    ajustaBotoes();
}

bool TFCadComMeta::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    return teclaDaTela(this, pEvento, [&](int pTecla) { return trataTecla(pObjeto, pTecla); });
}

bool TFCadComMeta::trataTecla(QObject *pObjeto, int pTecla)
{
    const auto aperta = [](QPushButton *pBotao) {
        if (pBotao->isEnabled())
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
    case Qt::Key_F8:
        return aperta(BtPesq);
    case Qt::Key_F9:
        return aperta(BtOk);
    case Qt::Key_Escape:
        if (Paginas->currentIndex() == 1)
            Paginas->setCurrentIndex(0);
        else if (!MOpcao.isEmpty())
            BtCancel->click();
        else
            close();
        return true;
    case Qt::Key_Delete:
        if (pObjeto == dbgComissao && dbgComissao->currentRow() >= 0
            && (MOpcao == u"I"_s || MOpcao == u"A"_s)) {
            if (TMessageUtil::Pergunta(u"Confirma exclusão da meta?"_s)) {
                m_linhas.removeAt(dbgComissao->currentRow());
                mostraLinhas();
            }
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pObjeto == dbgMetaVend) {
            if (dbgMetaVend->currentRow() >= 0)
                escolhePesquisa(dbgMetaVend->currentRow());
            return true;
        }
        if (pObjeto == dbgComissao)
            return false;
        if (pObjeto == MesValidade && !ValidadeExit())
            return true;
        if (pObjeto == edtMeta && !edtMeta->text().trimmed().isEmpty()) {
            const int indice = MostraMeta->findData(edtMeta->text().trimmed().toInt());
            if (indice < 0) {
                edtMeta->clear();
                TMessageUtil::Alerta(u"Código não cadastrado."_s, edtMeta);
                return true;
            }
            MostraMeta->setCurrentIndex(indice);
        }
        focusNextChild();
        return true;
    default:
        return false;
    }
}
