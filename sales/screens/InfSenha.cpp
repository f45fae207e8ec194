#include "sales/screens/InfSenha.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "invoicing/screens/ILiberacaoRemotaFatura.h"
#include "parameters/company/UParacadDao.h"
#include "platform/EBase.h"
#include "platform/SegredoGuardado.h"
#include "platform/db/EBancoDados.h"
#include "platform/db/FbConexao.h"

#include <QDate>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Another station may take the same number between our read and our write.
constexpr int g_tentativasInfSenha = 5;

QString codigoInfSenha(int pNumero)
{
    return u"%1"_s.arg(pNumero, 8, 10, QChar(u'0'));
}

} // namespace

TFInfSenha::TFInfSenha(TFbConexao &pConexao, ILiberacaoRemotaFatura *pFatura, QWidget *pParent)
    : QDialog(pParent)
    , m_conexao(pConexao)
    , m_fatura(pFatura)
{
    setObjectName(u"FInfSenha"_s);
    setWindowTitle(u"Informa a senha"_s);
    setModal(true);

    Senha = new QLineEdit(this);
    Senha->setObjectName(u"Senha"_s);
    Senha->setEchoMode(QLineEdit::Password);
    connect(Senha, &QLineEdit::textEdited, this, [this](const QString &pTexto) {
        const int posicao = Senha->cursorPosition();
        Senha->setText(pTexto.toUpper());
        Senha->setCursorPosition(posicao);
    });
    LbSenha = new QLabel(this);
    LbSenha->setObjectName(u"LbSenha"_s);
    QFont negrito = LbSenha->font();
    negrito.setBold(true);
    LbSenha->setFont(negrito);

    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtLiberacao = new QPushButton(u"Soli&cita liberação"_s, this);
    BtLiberacao->setObjectName(u"BtLiberacao"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton *botao : {BtOk, BtLiberacao, BtSair})
        botao->setAutoDefault(false);

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLiberacao);
    botoes->addWidget(BtSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Senha"_s, this));
    layout->addWidget(Senha);
    layout->addWidget(LbSenha);
    layout->addLayout(botoes);

    for (QWidget *controle : {static_cast<QWidget *>(Senha), static_cast<QWidget *>(BtOk),
                              static_cast<QWidget *>(BtLiberacao), static_cast<QWidget *>(BtSair)})
        controle->installEventFilter(this);

    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(Senha, [&] { BtOkClick(); }); });
    connect(BtLiberacao, &QPushButton::clicked, this,
            [this] { protegido(Senha, [&] { BtLiberacaoClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });

    if (const auto paracad = TParacadDao(m_conexao).FRetorna())
        m_senhaLib = paracad->Senhalib;
    if (m_fatura)
        m_fatura->MChecaLibRemota = false;
    MVerificaAlcada = true;
}

TFInfSenha::~TFInfSenha() = default;

bool TFInfSenha::ShowModal2()
{
    exec();
    return MVerificaAlcada;
}

void TFInfSenha::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"InfSenha"_s, windowTitle());
}

bool TFInfSenha::senhaConfere() const
{
    // A blank release password in the parameters releases nothing: it would let anyone through.
    if (m_senhaLib.trimmed().isEmpty())
        return false;
    return SegredoGuardado::Confere(m_senhaLib, Senha->text());
}

void TFInfSenha::ChecaLibRemota()
{
    if (!m_checaPendente)
        return;
    m_checaPendente = false;
    if (senhaConfere() || !m_fatura)
        return;
    // Statements read what other stations committed (read committed), so the caller's open
    // transaction stays as it is.
    TQueryBdeDbExpress q(m_conexao);
    q.SQL(u"SELECT CODLIBERACAO FROM LIBERAPEDIDO WHERE CODLIBERACAO = :CODLIBERACAO "
          "AND TIPOPEDIDO = '51' AND STATUS = 'A'"_s);
    q.ParamByName(u"CODLIBERACAO"_s).AsString(codigoInfSenha(m_fatura->Cod));
    q.Open();
    const bool aprovada = !q.IsEmpty();
    q.Close();
    if (!aprovada)
        return;
    if (VInfSenha == u"01"_s)
        TMessageUtil::Informacao(u"Desconto liberado."_s);
    else if (VInfSenha == u"06"_s || VInfSenha == u"11"_s)
        TMessageUtil::Informacao(u"Operação liberada."_s);
    m_checaPendente = true;
    // The release reaches the screen however the check was reached.
    m_fatura->MChecaLibRemota = true;
    close();
}

void TFInfSenha::BtOkClick()
{
    m_checaPendente = true;
    ChecaLibRemota();
    if (m_checaPendente)
        return;
    if (!senhaConfere()) {
        TMessageUtil::Informacao(u"Senha inválida."_s);
        Senha->clear();
        Senha->setFocus();
        return;
    }
    if (m_fatura)
        m_fatura->MChecaLibRemota = true;
    done(QDialog::Accepted);
}

void TFInfSenha::BtLiberacaoClick()
{
    m_checaPendente = true;
    PValidaSenha();
    ChecaLibRemota();
}

void TFInfSenha::PValidaSenha()
{
    if (m_requisicaoFeita == u"S"_s) {
        TMessageUtil::Informacao(u"Já foi solicitado uma senha de liberação"_s);
        return;
    }
    if (!m_fatura)
        return;
    int numero = 0;
    try {
        numero = gravaRequisicao(m_fatura->FMontaDadosRequis());
    } catch (const std::exception &e) {
        const auto *ebase = dynamic_cast<const EBase *>(&e);
        throw EBase(u"Ocorreu um erro durante a gravação da requisição de autorização de venda:\r"_s
                    + (ebase ? ebase->Message() : QString::fromUtf8(e.what())));
    }
    m_fatura->Cod = numero;
    m_requisicaoFeita = u"S"_s;
    LbSenha->setText(u"Código de liberação : "_s + codigoInfSenha(numero) + u"\n"_s
                     + u"Informe ao gerente"_s);
    if (Senha->isEnabled() && Senha->isVisible())
        Senha->setFocus();
}

int TFInfSenha::gravaRequisicao(const QString &pDados)
{
    // A connection of its own: the request is committed for the approving station to see while
    // the caller's transaction on the program's connection stays open.
    TFbConexao propria;
    propria.Abre(m_conexao.Parametros());
    const QString empresa = TSessao::get().Filial().Codempresa;
    for (int tentativa = 1;; ++tentativa) {
        propria.IniciaTransacao();
        try {
            TQueryBdeDbExpress max(propria);
            max.SQL(u"SELECT MAX(CODLIBERACAO) AS ULTIMO FROM LIBERAPEDIDO"_s);
            max.Open();
            const int numero = max.FieldByName(u"ULTIMO"_s).AsString().trimmed().toInt() + 1;
            max.Close();

            TQueryBdeDbExpress q(propria);
            q.SQL(u"INSERT INTO LIBERAPEDIDO (CODLIBERACAO, CODSENHA, CODEMPRESA, TIPOPEDIDO, "
                  "DATAREQ, STATUS, DADOS) VALUES (:CODLIBERACAO, :CODSENHA, :CODEMPRESA, '51', "
                  ":DATAREQ, 'R', :DADOS)"_s);
            q.ParamByName(u"CODLIBERACAO"_s).AsString(codigoInfSenha(numero));
            q.ParamByName(u"CODSENHA"_s).AsString(VInfSenha);
            q.ParamByName(u"CODEMPRESA"_s).AsString(empresa);
            q.ParamByName(u"DATAREQ"_s).AsDate(QDate::currentDate());
            q.ParamByName(u"DADOS"_s).AsMemo(pDados);
            q.ExecSql();
            propria.ConfirmaTransacao();
            return numero;
        } catch (const EBancoDados &e) {
            propria.CancelaTransacao();
            if (!e.ViolacaoDeChave() || tentativa >= g_tentativasInfSenha)
                throw;
        } catch (...) {
            propria.CancelaTransacao();
            throw;
        }
    }
}

void TFInfSenha::BtSairClick()
{
    done(QDialog::Rejected);
}

void TFInfSenha::done(int pResultado)
{
    // Every way out ends the showing: a new one may record a new request.
    m_requisicaoFeita.clear();
    LbSenha->clear();
    QDialog::done(pResultado);
}

bool TFInfSenha::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Escape) {
            BtSair->click();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        if (tecla == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(pObjeto, pEvento);
}
