#include "security/fingerprint/senhaBiometrica.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Biometria.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "security/fingerprint/ClassSenhaBiometrica.h"
#include "security/login/SenhaLiberacao.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString Aguarde = u"Coloque o dedo sobre o leitor e aguarde a identificação."_s;

} // namespace

TFSenhaBiometrica::TFSenhaBiometrica(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"FSenhaBiometrica"_s);
    setWindowTitle(u"Senha biométrica"_s);
    auto *layout = new QVBoxLayout(this);
    imgFoto = new QLabel(this);
    imgFoto->setObjectName(u"imgFoto"_s);
    imgFoto->setFixedSize(120, 140);
    imgFoto->setAlignment(Qt::AlignCenter);
    lbCodigo = new QLabel(this);
    lbCodigo->setObjectName(u"lbCodigo"_s);
    lbNome = new QLabel(this);
    lbNome->setObjectName(u"lbNome"_s);
    lbMensagem = new QLabel(Aguarde, this);
    lbMensagem->setObjectName(u"lbMensagem"_s);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(imgFoto);
    cliente->addWidget(lbCodigo);
    cliente->addWidget(lbNome, 1);
    layout->addLayout(cliente);
    layout->addWidget(lbMensagem);
    auto *botoes = new QHBoxLayout;
    BtReativar = new QPushButton(u"F2 - Reativar Leitor"_s, this);
    BtReativar->setObjectName(u"BtReativar"_s);
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton *bt : {BtReativar, BtOk, BtCancelar}) {
        bt->setAutoDefault(false);
        botoes->addWidget(bt);
    }
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtReativar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { BtReativarClick(); }); });
    mostraFoto(QString());
}

TFSenhaBiometrica::~TFSenhaBiometrica()
{
    if (vLeitor)
        vLeitor->OnAfterCapture = nullptr;
}

void TFSenhaBiometrica::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"senhaBiometrica"_s, windowTitle());
    TMessageUtil::Informacao(u"Coloque o dedo sobre o leitor, clique em \"OK\" e aguarde a "
                             "identificação."_s);
    protegido(this, [this] { PVerificaLeitorBiometrico(); });
}

void TFSenhaBiometrica::PVerificaLeitorBiometrico()
{
    try {
        const QString modelo = ClassSenhaBiometrica::ModeloConfigurado();
        if (modelo.isEmpty())
            return;
        vLeitor = ClassSenhaBiometrica::PreparaLeitor(modelo);
        if (!vLeitor)
            return;
        vLeitor->AtivarLeitor();
        vLeitor->OnBeforeCapture = nullptr;
        vLeitor->OnAfterCapture = [this](TSenhaBiometrica *, const QString &) {
            protegido(this, [this] { PVerificaSenhaBiometrica(); });
        };
        if (!ObjColUsuarioBiometrico)
            ObjColUsuarioBiometrico = ClassSenhaBiometrica::CarregaComDigitais(
                TConexao::get().getConn(),
                {u"CLIENTE"_s, u"NOME"_s, u"CODCLIENTE"_s, TCondicao(), u"NOME"_s});
        vLeitor->IniciaCaptura(sVerificando);
    } catch (const std::exception &erro) {
        TMessageUtil::Alerta(u"Problemas ao iniciar leitor biométrico.\rMotivo: "_s
                             + QString::fromUtf8(erro.what()));
    }
}

void TFSenhaBiometrica::mostraFoto(const QString &pCodCliente)
{
    QPixmap foto;
    if (!pCodCliente.isEmpty()) {
        try {
            TQueryBdeDbExpress qry(TConexao::get().getConn());
            qry.SQL(u"SELECT FOTO FROM FOTOCLIENTE WHERE CODCLIENTE = :CODCLIENTE"_s);
            qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
            qry.Open();
            if (!qry.Eof())
                foto.loadFromData(qry.Fields(0).AsBytes()); // bitmap or JPEG
        } catch (const std::exception &) {
            foto = QPixmap(); // a database without photos shows the placeholder
        }
    }
    if (foto.isNull()) {
        imgFoto->setPixmap(QPixmap());
        imgFoto->setText(u"Sem foto"_s);
    } else {
        imgFoto->setPixmap(foto.scaled(imgFoto->size(), Qt::KeepAspectRatio));
    }
}

void TFSenhaBiometrica::falhou(const QString &pAviso)
{
    ++MCont;
    lbNome->clear();
    lbCodigo->clear();
    mostraFoto(QString());
    if (MCont >= 3) {
        TMessageUtil::Alerta(u"Limite de tentativas expirado, informe a senha de alçada."_s);
        PInformaSenha();
        return;
    }
    lbMensagem->setText(u"Digital não reconhecida"_s);
    TMessageUtil::Alerta(pAviso + u" Tentativas restantes: "_s + QString::number(3 - MCont)
                         + u"."_s);
    lbMensagem->setText(Aguarde);
}

void TFSenhaBiometrica::PVerificaSenhaBiometrica()
{
    if (!vLeitor || ClassSenhaBiometrica::ModeloConfigurado().isEmpty())
        return;
    const std::unique_ptr<TUsuarioBiometrico> cliente =
        vLeitor->FVerificaUsuario(*ObjColUsuarioBiometrico);
    const bool esperado = !MConsultaDigitalCliente.isEmpty();
    if (cliente && (!esperado || cliente->Senha == MConsultaDigitalCliente)) {
        mostraFoto(cliente->Senha);
        MCont = 0;
        MAchouCliente = true;
        lbNome->setText(u" - "_s + cliente->Usuario.left(20));
        lbCodigo->setText(cliente->Senha);
        if (!esperado)
            funcoes::MCodClienteBiometria = cliente->Senha;
        return;
    }
    if (!esperado)
        falhou(u"Não há nenhum cliente que tenha essa digital cadastrada."_s);
    else
        falhou(u"Digital não corresponde ao cliente informado no cabeçalho."_s);
}

void TFSenhaBiometrica::PInformaSenha()
{
    TFSenhaLiberacao liberacao(this);
    liberacao.MGerente = true;
    liberacao.exec();
    if (!liberacao.MLiberado) {
        // the release dialog took the reader: identification goes on here
        PVerificaLeitorBiometrico();
        return;
    }
    if (MConsultaDigitalCliente.isEmpty())
        funcoes::MCodClienteBiometria.clear();
    funcoes::MCancelouBiometria = false;
    done(QDialog::Accepted);
}

void TFSenhaBiometrica::BtOkClick()
{
    if (!MAchouCliente) {
        PVerificaLeitorBiometrico();
        return;
    }
    funcoes::MCancelouBiometria = false;
    done(QDialog::Accepted);
}

void TFSenhaBiometrica::BtReativarClick()
{
    BtReativar->setText(u"Reativando..."_s);
    const auto restaura = [this] { BtReativar->setText(u"F2 - Reativar Leitor"_s); };
    if (!vLeitor) {
        restaura();
        TMessageUtil::Alerta(u"Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                             "leitor esta instalado corretamente e reinicie o sistema."_s);
        BtOk->setFocus();
        return;
    }
    try {
        if (vLeitor->ReAtivarLeitor()) {
            vLeitor->AtivarLeitor();
            vLeitor->OnBeforeCapture = nullptr;
            restaura();
            TMessageUtil::Informacao(u"Reativação feita com sucesso."_s);
            BtOk->setFocus();
        } else {
            restaura();
            TMessageUtil::Informacao(u"Reativação não realizada.\rVerifique se o leitor está "
                                     "instalado corretamente."_s);
        }
    } catch (...) {
        restaura();
        throw;
    }
}

void TFSenhaBiometrica::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_F2) {
        BtReativar->click();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}

void TFSenhaBiometrica::done(int pResultado)
{
    if (pResultado != QDialog::Accepted)
        funcoes::MCancelouBiometria = true;
    if (vLeitor) {
        vLeitor->OnAfterCapture = nullptr;
        try {
            vLeitor->DesativarLeitor();
        } catch (const std::exception &) {
            // the identification is over: a device that fails to close changes nothing here
        }
    }
    QDialog::done(pResultado);
}
