#include "security/users/GeraCartaoIdentificacaoView.h"

#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "parameters/company/UParametrosBO.h"
#include "platform/EBase.h"
#include "platform/ui/CodigoBarras.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageAuthenticationCode>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedLayout>
#include <QVBoxLayout>


#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TCampoCartao
{
    const char16_t *parametro;
    double minimo;
    const char16_t *mensagem;
};

const TCampoCartao Campos[] = {
    {u"CONFIGCARTAOIDENT_LARGURA", 8, u"A largura não pode ser menor que 8 centímetros."},
    {u"CONFIGCARTAOIDENT_ALTURA", 3, u"A altura não pode ser menor que 3 centímetros."},
    {u"CONFIGCARTAOIDENT_MARGEMSUP", 0, u"A margem superior não pode ser menor que zero."},
    {u"CONFIGCARTAOIDENT_MARGEMINF", 0, u"A margem inferior não pode ser menor que zero."},
    {u"CONFIGCARTAOIDENT_MARGEMESQ", 0, u"A margem esquerda não pode ser menor que zero."},
    {u"CONFIGCARTAOIDENT_MARGEMDIR", 0, u"A margem direita não pode ser menor que zero."},
};

const QLocale &brasil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

double valorDe(const QLineEdit *pCampo)
{
    bool ok = false;
    const double valor = brasil().toDouble(pCampo->text().trimmed(), &ok);
    return ok ? valor : QLocale::c().toDouble(pCampo->text().trimmed());
}

void escreve(QLineEdit *pCampo, double pValor)
{
    pCampo->setText(brasil().toString(pValor, 'f', 2));
}

QByteArray &chaveDefinida()
{
    static QByteArray chave;
    return chave;
}

QByteArray chaveCartao()
{
    if (!chaveDefinida().isEmpty())
        return chaveDefinida();
    return qgetenv("TARNOVELISK_CHAVE_CARTAO");
}

QString assinatura(const QString &pTexto)
{
    const QByteArray chave = chaveCartao();
    if (chave.isEmpty())
        throw EBase(u"A chave dos cartões de identificação não está configurada "
                    "(TARNOVELISK_CHAVE_CARTAO)."_s);
    return QString::fromLatin1(
               QMessageAuthenticationCode::hash(pTexto.toUtf8(), chave, QCryptographicHash::Sha256)
                   .toHex()
                   .left(10))
        .toUpper();
}

/// Draws the Code 128 subset B barcode of the code over the rectangle.
void desenhaCodigo(QPainter &pPintor, const QRectF &pArea, const QString &pCodigo)
{
    const CodigoBarras::TBarras barras =
        CodigoBarras::Codifica(CodigoBarras::TSimbologia::Code128B, pCodigo);
    if (!barras.Erro.isEmpty())
        throw EBase(u"Não foi possível gerar o código de barras do cartão: "_s + barras.Erro);
    CodigoBarras::Desenha(pPintor, pArea, barras);
}

} // namespace

TfrmGeraCartaoIdentificacao::TfrmGeraCartaoIdentificacao(QWidget *pParent)
    : QDialog(pParent)
{
    setObjectName(u"frmGeraCartaoIdentificacao"_s);
    setWindowTitle(u"Gerar Cartão Identificação"_s);
    auto *pilha = new QStackedLayout(this);
    pnlOpcoes = new QWidget(this);
    pnlOpcoes->setObjectName(u"pnlOpcoes"_s);
    auto *opcoes = new QVBoxLayout(pnlOpcoes);
    btnGerar = new QPushButton(u"&Gerar cartão de identificação"_s, pnlOpcoes);
    btnGerar->setObjectName(u"btnGerar"_s);
    btnConfigurar = new QPushButton(u"Configurar &impressão"_s, pnlOpcoes);
    btnConfigurar->setObjectName(u"btnConfigurar"_s);
    btnSair = new QPushButton(u"&Sair"_s, pnlOpcoes);
    btnSair->setObjectName(u"btnSair"_s);
    for (QPushButton *bt : {btnGerar, btnConfigurar, btnSair}) {
        bt->setAutoDefault(false);
        opcoes->addWidget(bt);
    }
    auto *configuracao = new QWidget(this);
    auto *formulario = new QVBoxLayout(configuracao);
    auto *campos = new QFormLayout;
    const QStringList rotulos{u"Largura (cm)"_s,         u"Altura (cm)"_s,
                              u"Margem superior (cm)"_s, u"Margem inferior (cm)"_s,
                              u"Margem esquerda (cm)"_s, u"Margem direita (cm)"_s};
    const QStringList nomes{u"edtLargura"_s,   u"edtAltura"_s,    u"edtMargemSup"_s,
                            u"edtMargemInf"_s, u"edtMargemEsq"_s, u"edtMargemDir"_s};
    QList<QLineEdit *> edicoes;
    for (int i = 0; i < nomes.size(); ++i) {
        auto *campo = new QLineEdit(configuracao);
        campo->setObjectName(nomes[i]);
        campos->addRow(rotulos[i], campo);
        edicoes << campo;
    }
    edtLargura = edicoes[0];
    edtAltura = edicoes[1];
    edtMargemSup = edicoes[2];
    edtMargemInf = edicoes[3];
    edtMargemEsq = edicoes[4];
    edtMargemDir = edicoes[5];
    formulario->addLayout(campos);
    formulario->addWidget(new QLabel(u"Observação: \r\nA largura mínima da etiqueta deve ser de 8 "
                                     "centímetros.\r\nA altura mínima da etiqueta deve ser de 3 "
                                     "centímetros."_s,
                                     configuracao));
    auto *botoes = new QHBoxLayout;
    btnOK = new QPushButton(u"&OK"_s, configuracao);
    btnOK->setObjectName(u"btnOK"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, configuracao);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    for (QPushButton *bt : {btnOK, btnCancelar}) {
        bt->setAutoDefault(false);
        botoes->addWidget(bt);
    }
    formulario->addLayout(botoes);
    pilha->addWidget(pnlOpcoes);
    pilha->addWidget(configuracao);
    connect(btnConfigurar, &QPushButton::clicked, this, [pilha] { pilha->setCurrentIndex(1); });
    connect(btnCancelar, &QPushButton::clicked, this, [pilha] { pilha->setCurrentIndex(0); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { btnOKClick(); }); });
    connect(btnGerar, &QPushButton::clicked, this,
            [this] { protegido(this, [this] { PGeraCodigoCartao(); }); });
}

QList<QLineEdit *> TfrmGeraCartaoIdentificacao::campos() const
{
    return {edtLargura, edtAltura, edtMargemSup, edtMargemInf, edtMargemEsq, edtMargemDir};
}

void TfrmGeraCartaoIdentificacao::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    TThreadDataAnalyticsRest::EnviaRotina(u"GeraCartaoIdentificacaoView"_s, windowTitle());
    static_cast<QStackedLayout *>(layout())->setCurrentIndex(0);
}

bool TfrmGeraCartaoIdentificacao::ExibeTela(const QString &pUsuario, int &pCodAleatorio)
{
    TfrmGeraCartaoIdentificacao tela(QApplication::activeWindow());
    tela.vUsuario = pUsuario;
    tela.vCodAleatorio = pCodAleatorio;
    tela.carregaConfiguracao();
    if (tela.exec() != QDialog::Accepted)
        return false;
    pCodAleatorio = tela.vCodAleatorio;
    return true;
}

void TfrmGeraCartaoIdentificacao::carregaConfiguracao()
{
    const QList<QLineEdit *> edicoes = campos();
    for (int i = 0; i < edicoes.size(); ++i)
        escreve(edicoes[i], TParametrosBO::getInstancia()
                                .getParaDiv(QString::fromUtf16(Campos[i].parametro))
                                .CampoFloat);
}

TDimensoesCartao TfrmGeraCartaoIdentificacao::dimensoes() const
{
    return {valorDe(edtLargura),   valorDe(edtAltura),    valorDe(edtMargemSup),
            valorDe(edtMargemInf), valorDe(edtMargemEsq), valorDe(edtMargemDir)};
}

bool TfrmGeraCartaoIdentificacao::ValidaCampo(int pIndice)
{
    QLineEdit *campo = campos().at(pIndice);
    if (valorDe(campo) >= Campos[pIndice].minimo)
        return true;
    TMessageUtil::Alerta(QString::fromUtf16(Campos[pIndice].mensagem));
    escreve(campo, Campos[pIndice].minimo);
    campo->setFocus();
    return false;
}

bool TfrmGeraCartaoIdentificacao::btnOKClick()
{
    for (int i = 0; i < 6; ++i) {
        if (!ValidaCampo(i))
            return false;
    }
    try {
        const QList<QLineEdit *> edicoes = campos();
        for (int i = 0; i < edicoes.size(); ++i)
            TParametrosBO::AlteraOuInsereParaDiv(QString::fromUtf16(Campos[i].parametro), u"F"_s,
                                                 valorDe(edicoes[i]));
    } catch (const std::exception &erro) {
        TMessageUtil::Erro(u"Falha ao gravar as configurações. "_s
                           + QString::fromUtf8(erro.what()));
        return false;
    }
    TMessageUtil::Informacao(u"Dados gravados com sucesso."_s);
    static_cast<QStackedLayout *>(layout())->setCurrentIndex(0);
    return true;
}

QString TfrmGeraCartaoIdentificacao::TextoCartao(int pNumero, const QString &pUsuario)
{
    return QString::number(pNumero).rightJustified(2, u'0') + u'$' + pUsuario.trimmed();
}

QString TfrmGeraCartaoIdentificacao::FCodificaCodigoCartao(const QString &pTexto)
{
    return pTexto + u'$' + assinatura(pTexto);
}

std::optional<QString> TfrmGeraCartaoIdentificacao::UsuarioDoCartao(const QString &pCodigo)
{
    const qsizetype fim = pCodigo.lastIndexOf(u'$');
    const qsizetype inicio = pCodigo.indexOf(u'$');
    if (inicio != 2 || fim <= inicio)
        return std::nullopt;
    const QString texto = pCodigo.left(fim);
    if (assinatura(texto) != pCodigo.mid(fim + 1))
        return std::nullopt;
    return texto.mid(inicio + 1);
}

void TfrmGeraCartaoIdentificacao::DefineChaveCartao(const QByteArray &pChave)
{
    chaveDefinida() = pChave;
}

int TfrmGeraCartaoIdentificacao::SorteiaNumero(int pAtual)
{
    if (pAtual < 0 || pAtual > 99)
        return static_cast<int>(QRandomGenerator::system()->bounded(100));
    // one draw among the 99 other numbers: never the current one, never a second draw
    const int sorteado = static_cast<int>(QRandomGenerator::system()->bounded(99));
    return sorteado >= pAtual ? sorteado + 1 : sorteado;
}

QImage TfrmGeraCartaoIdentificacao::RenderizaCartao(const QString &pCodigo,
                                                    const TDimensoesCartao &pDimensoes,
                                                    int pPontosPorCm)
{
    QImage imagem(qRound(pDimensoes.Largura * pPontosPorCm),
                  qRound(pDimensoes.Altura * pPontosPorCm), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    const QRectF area(pDimensoes.MargemE * pPontosPorCm, pDimensoes.MargemS * pPontosPorCm,
                      (pDimensoes.Largura - pDimensoes.MargemE - pDimensoes.MargemD) * pPontosPorCm,
                      (pDimensoes.Altura - pDimensoes.MargemS - pDimensoes.MargemI) * pPontosPorCm);
    desenhaCodigo(pintor, area, pCodigo);
    return imagem;
}

void TfrmGeraCartaoIdentificacao::PGeraCodigoCartao()
{
    if (!TMessageUtil::Pergunta(
            u"Atenção! O sistema irá gerar o código de identificação para o usuário "_s + vUsuario
            + u"."_s + u"\r"_s + u"Para que seja realizada a impressão é recomendada a "_s
            + u"utilização de impressora a laser ou térmica."_s + u"\r\r"_s
            + u"Deseja continuar?"_s))
        return;
    const int numero = SorteiaNumero(vCodAleatorio);
    const QString codigo = FCodificaCodigoCartao(TextoCartao(numero, vUsuario));
    const TDimensoesCartao medidas = dimensoes();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(
        QPageSize(QSizeF(medidas.Largura * 10, medidas.Altura * 10), QPageSize::Millimeter));
    impressora.setPageMargins(QMarginsF(medidas.MargemE * 10, medidas.MargemS * 10,
                                        medidas.MargemD * 10, medidas.MargemI * 10),
                              QPageLayout::Millimeter);
    QPrintPreviewDialog previa(&impressora, this);
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter *pImpressora) {
        QPainter pintor(pImpressora);
        desenhaCodigo(
            pintor,
            QRectF(QPointF(0, 0),
                   pImpressora->pageLayout().paintRectPixels(pImpressora->resolution()).size()),
            codigo);
    });
    previa.exec();
    vCodAleatorio = numero;
    TMessageUtil::Informacao(u"O código de identificação foi gerado com sucesso. \rPor favor, "
                             "clique no botão \"OK\" no cadastro de usuários para salvar as "
                             "alterações."_s);
    done(QDialog::Accepted);
}

void TfrmGeraCartaoIdentificacao::keyPressEvent(QKeyEvent *pEvento)
{
    const bool painel = static_cast<QStackedLayout *>(layout())->currentIndex() == 0;
    if (pEvento->key() == Qt::Key_Escape) {
        painel ? reject() : btnCancelar->click();
        return;
    }
    if (pEvento->key() == Qt::Key_Return || pEvento->key() == Qt::Key_Enter) {
        for (int i = 0; i < 6; ++i) {
            bool valido = true;
            if (campos().at(i)->hasFocus())
                protegido(this, [&] { valido = ValidaCampo(i); });
            if (!valido)
                return;
        }
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
