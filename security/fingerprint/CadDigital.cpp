#include "security/fingerprint/CadDigital.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool temDigital(const TDigitais &pDigitais)
{
    return !pDigitais.Digital1.isEmpty() || !pDigitais.Digital2.isEmpty()
           || !pDigitais.Digital3.isEmpty();
}

} // namespace

TCadDigitais::TCadDigitais(QWidget *pParent, TSenhaBiometrica &pLeitor)
    : QDialog(pParent)
    , vLeitor(pLeitor)
{
    setObjectName(u"CadDigitais"_s);
    setWindowTitle(u"Cadastro de Digitais"_s);
    auto *layout = new QVBoxLayout(this);
    lbDispositivo = new QLabel(this);
    lbDispositivo->setObjectName(u"lbDispositivo"_s);
    lbMensagem = new QLabel(u"Nenhum dispositivo Ativado!"_s, this);
    lbMensagem->setObjectName(u"lbMensagem"_s);
    layout->addWidget(lbDispositivo);
    layout->addWidget(lbMensagem);
    auto *botoes = new QHBoxLayout;
    BtReativar = new QPushButton(u"Reativar Leitor"_s, this);
    BtReativar->setObjectName(u"BtReativar"_s);
    BtCadastrar = new QPushButton(u"&Inclusão"_s, this);
    BtCadastrar->setObjectName(u"BtCadastrar"_s);
    BtTestar = new QPushButton(u"&Testar"_s, this);
    BtTestar->setObjectName(u"BtTestar"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton *bt : {BtReativar, BtCadastrar, BtTestar, BtSair}) {
        bt->setAutoDefault(false);
        botoes->addWidget(bt);
    }
    BtCadastrar->setEnabled(false);
    BtTestar->setEnabled(false);
    layout->addLayout(botoes);
    connect(BtCadastrar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtCadastrarClick(); }); });
    connect(BtTestar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtTestarClick(); }); });
    connect(BtReativar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtReativarClick(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TCadDigitais::~TCadDigitais()
{
    // the reader outlives the screen: its events must not call a freed screen
    vLeitor.OnBeforeCapture = nullptr;
    vLeitor.OnAfterCapture = nullptr;
    vLeitor.FinalizaCaptura();
}

void TCadDigitais::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"CadDigital"_s, windowTitle());
}

void TCadDigitais::ligaEventos()
{
    vLeitor.OnBeforeCapture = [this](TSenhaBiometrica *) { PVerificaDigitalDuplicada(); };
    vLeitor.OnAfterCapture = [this](TSenhaBiometrica *, const QString &pMensagem) {
        aposCaptura(pMensagem);
    };
}

TDigitais TCadDigitais::FRetornaDigitais(const TDigitais &DigAntigas, const QString &Usuario)
{
    MUsuarioCadastro = Usuario;
    FCarregaOutrasDigitais();
    ligaEventos();
    vLeitor.Digitais(DigAntigas);
    BtCadastrar->setText(temDigital(DigAntigas) ? u"&Alteração"_s : u"&Inclusão"_s);
    if (vLeitor.FAtivo()) {
        lbMensagem->setText(u"Dispositivo pronto."_s);
        BtCadastrar->setEnabled(true);
        BtTestar->setEnabled(true);
        lbDispositivo->setText(u"Dispositivos: "_s + QString::number(vLeitor.FQuantidadeLeitores())
                               + u"  Atual: "_s + QString::number(vLeitor.FLeitorAtual()) + u"  "_s
                               + vLeitor.FNumeroSerie());
    }
    exec();
    // only an accepted capture replaces the templates; a cancelled enrolment keeps the old ones
    return vLeitor.Resultado() == rAceito && vLeitor.Status() != sCadastrando
                   && !vLeitor.Digitais().Digital1.isEmpty()
               ? vLeitor.Digitais()
               : DigAntigas;
}

void TCadDigitais::FCarregaOutrasDigitais()
{
    // the passwords are not needed: a match with another one's finger is all that counts
    objColUsuarioBiometrico = ClassSenhaBiometrica::CarregaComDigitais(
        TConexao::get().getConn(),
        MFlagCliente == 1
            ? ClassSenhaBiometrica::TConsultaDigitais{u"CLIENTE"_s, u"CODCLIENTE"_s, QString(),
                                                      TCondicao(), u"CODCLIENTE"_s}
            : ClassSenhaBiometrica::TConsultaDigitais{
                  u"CADUSUA"_s, u"USUARIO"_s, QString(),
                  TCondicao(u"USUARIO <> :USUARIO"_s).Valor(u"USUARIO"_s, MUsuarioCadastro),
                  u"USUARIO"_s});
}

void TCadDigitais::BtCadastrarClick()
{
    vLeitor.ClearDigitais();
    lbMensagem->setText(u"Posicione o dedo 3 vezes."_s);
    vLeitor.IniciaCaptura(sCadastrando);
    BtCadastrar->setEnabled(false);
    BtTestar->setEnabled(false);
    FCarregaOutrasDigitais();
    PVerificaDigitalDuplicada();
    ligaEventos();
}

void TCadDigitais::BtTestarClick()
{
    if (!temDigital(vLeitor.Digitais())) {
        lbMensagem->setText(u"Não existem digitais cadastradas."_s);
        return;
    }
    lbMensagem->setText(u"Posicione o dedo para testar digitais."_s);
    vLeitor.IniciaCaptura(sComparando);
    BtCadastrar->setEnabled(false);
    BtTestar->setEnabled(false);
}

void TCadDigitais::PVerificaDigitalDuplicada()
{
    if (!objColUsuarioBiometrico || vLeitor.Status() != sCadastrando)
        return;
    const TDigitais capturadas = vLeitor.Digitais();
    if (!temDigital(capturadas))
        return;
    const bool duplicada = vLeitor.FVerificaUsuario(*objColUsuarioBiometrico) != nullptr;
    vLeitor.Digitais(capturadas);
    if (!duplicada)
        return;
    TMessageUtil::Informacao(u"Digital já cadastrada na base de dados."_s);
    lbMensagem->setText(u"Informe outra digital no leitor biométrico."_s);
    vLeitor.ClearDigitais();
    vLeitor.FinalizaCaptura();
    BtCadastrar->setEnabled(true);
    BtTestar->setEnabled(true);
}

void TCadDigitais::aposCaptura(const QString &pMensagem)
{
    // the ZK reader is comparing already once the third placement is taken
    if (!vLeitor.Digitais().Digital1.isEmpty() && !vLeitor.Digitais().Digital2.isEmpty()
        && !vLeitor.Digitais().Digital3.isEmpty())
        BtCadastrar->setText(u"&Alteração"_s);
    if (!pMensagem.isEmpty())
        lbMensagem->setText(pMensagem);
    if (pMensagem == u"Captura realizada com sucesso."_s
        || pMensagem == u"Digitais comparadas com sucesso."_s) {
        BtCadastrar->setEnabled(true);
        BtTestar->setEnabled(true);
        BtSair->setFocus();
    } else if (pMensagem == u"Digital não confere com digital anterior."_s
               || pMensagem == u"Digitais não conferem."_s) {
        BtCadastrar->setEnabled(true);
        BtTestar->setEnabled(true);
    }
}

void TCadDigitais::BtReativarClick()
{
    lbMensagem->setText(u"Aguarde... reativando."_s);
    BtReativar->setEnabled(false);
    const auto habilita = [this] {
        BtReativar->setEnabled(true);
        BtCadastrar->setEnabled(true);
        BtTestar->setEnabled(true);
    };
    try {
        if (vLeitor.ReAtivarLeitor()) {
            vLeitor.AtivarLeitor();
            vLeitor.OnBeforeCapture = nullptr;
            lbMensagem->setText(u"Reativação feita com sucesso."_s);
        } else {
            TMessageUtil::Informacao(u"Reativação não realizada.\rVerifique se o leitor esta "
                                     "instalado corretamente."_s);
            lbMensagem->setText(u"Reativação não realizada."_s);
        }
    } catch (...) {
        habilita();
        throw;
    }
    habilita();
}

void TCadDigitais::keyPressEvent(QKeyEvent *pEvento)
{
    const QList<QPair<int, QPushButton *>> atalhos{{Qt::Key_F2, BtReativar},
                                                   {Qt::Key_F3, BtCadastrar},
                                                   {Qt::Key_F4, BtTestar},
                                                   {Qt::Key_F5, BtSair}};
    for (const auto &[tecla, bt] : atalhos) {
        if (pEvento->key() == tecla) {
            if (bt->isEnabled())
                bt->click();
            return;
        }
    }
    switch (pEvento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusNextChild();
        return;
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        QDialog::keyPressEvent(pEvento);
    }
}
