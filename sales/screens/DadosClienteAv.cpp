#include "sales/screens/DadosClienteAv.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.CPFCNPJ.h"
#include "core/funcoes/funcoes.DocumentosEletronicos.h"
#include "core/funcoes/funcoes.Formularios.h"
#include "core/funcoes/funcoes.InscricaoEstadual.h"
#include "core/funcoes/funcoes.Texto.h"
#include "core/net/uThreadDataAnalyticsRest.h"
#include "core/session/USessao.h"
#include "core/ui/Protegido.h"
#include "core/ui/uMessageUtil.h"
#include "invoicing/model/UComplnf.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString digitosClienteAv(const QString &pTexto)
{
    QString digitos;
    funcoes::SomenteDigitos(pTexto, digitos);
    return digitos;
}

bool maiusculasClienteAv(QLineEdit *pEdit)
{
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &pTexto) {
        const int cursor = pEdit->cursorPosition();
        pEdit->setText(pTexto.toUpper());
        pEdit->setCursorPosition(cursor);
    });
    return true;
}

} // namespace

TFDadosClienteAv::TFDadosClienteAv(TFbConexao &pConexao, TComplnf &pComplnf, QWidget *pParent)
    : QDialog(pParent)
    , vConexao(pConexao)
    , vComplnf(pComplnf)
{
    setObjectName(u"FDadosClienteAv"_s);
    setWindowTitle(u"Dados do Cliente Avulso"_s);
    setModal(true);

    auto *form = new QFormLayout;
    const auto edit = [&](const QString &pNome, const QString &pRotulo, int pMax, bool pMaiuscula) {
        auto *e = new QLineEdit(this);
        e->setObjectName(pNome);
        if (pMax > 0)
            e->setMaxLength(pMax);
        if (pMaiuscula)
            maiusculasClienteAv(e);
        e->installEventFilter(this);
        form->addRow(pRotulo, e);
        return e;
    };
    Nome = edit(u"Nome"_s, u"Nome"_s, 60, true);
    Endereco = edit(u"Endereco"_s, u"Endereço"_s, 60, true);
    NumeroNfe = edit(u"NumeroNfe"_s, u"Número"_s, 5, true);
    NumeroNfe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9NSns]*"_s), NumeroNfe));
    ComplementoNfe = edit(u"ComplementoNfe"_s, u"Complemento"_s, 60, true);
    Bairro = edit(u"Bairro"_s, u"Bairro"_s, 30, true);
    Estado = edit(u"Estado"_s, u"Estado"_s, 2, true);
    CodCidade = edit(u"CodCidade"_s, u"Cidade"_s, 5, false);
    Cep = edit(u"Cep"_s, u"CEP"_s, 0, false);
    Cep->setInputMask(u"99999-999;_"_s);
    CodTipoPes = edit(u"CodTipoPes"_s, u"Tipo de pessoa"_s, 1, true);
    MostraTipoPes = new QComboBox(this);
    MostraTipoPes->setObjectName(u"MostraTipoPes"_s);
    MostraTipoPes->addItems({u"FÍSICA"_s, u"JURÍDICA"_s});
    MostraTipoPes->setCurrentIndex(-1);
    form->addRow(QString(), MostraTipoPes);
    CGCCPF = edit(u"CGCCPF"_s, u"CNPJ/CPF"_s, 14, false);
    InscEst = edit(u"InscEst"_s, u"Inscrição estadual"_s, 0, true);
    InscMun = edit(u"InscMun"_s, u"Inscrição municipal"_s, 15, true);
    Telefone = edit(u"Telefone"_s, u"Telefone"_s, 14, false);
    CodPais = edit(u"CodPais"_s, u"País"_s, 4, false);
    EMail = edit(u"EMail"_s, u"E-mail"_s, 60, false);
    connect(EMail, &QLineEdit::textEdited, EMail, [this](const QString &pTexto) {
        const int cursor = EMail->cursorPosition();
        EMail->setText(pTexto.toLower());
        EMail->setCursorPosition(cursor);
    });
    docEstrangeiro = edit(u"docEstrangeiro"_s, u"Documento estrangeiro"_s, 20, false);

    connect(CodTipoPes, &QLineEdit::textChanged, this, [this](const QString &pTipo) {
        MostraTipoPes->setCurrentIndex(pTipo == u"F"_s ? 0 : pTipo == u"J"_s ? 1 : -1);
        CGCCPF->clear();
        aplicaMascara();
    });
    connect(MostraTipoPes, &QComboBox::activated, this, [this](int pIndice) {
        CodTipoPes->setText(pIndice == 0 ? u"F"_s : u"J"_s);
    });

    auto *aviso = new QLabel(
        u"Para emissão de NFe/NFSe é obrigatório preencher CNPJ/CPF do cliente avulso!"_s, this);
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtLimpar = new QPushButton(u"&Limpar"_s, this);
    BtLimpar->setObjectName(u"BtLimpar"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton *b : {BtOk, BtLimpar, BtSair})
        b->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtSair);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(aviso);
    layout->addLayout(botoes);

    connect(BtOk, &QPushButton::clicked, this, [this] { protegido(this, [&] { BtOkClick(); }); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);

    MEmitirNFE = funcoes::UtilizaNFe(vConexao);
    try {
        MEstadoEmpresa = TSessao::get().Filial().Estado;
    } catch (const std::exception &) {
        MEstadoEmpresa.clear(); // no branch logged
    }

    Nome->setText(vComplnf.Nome);
    Endereco->setText(vComplnf.Endereco);
    NumeroNfe->setText(vComplnf.Numeronfe);
    ComplementoNfe->setText(vComplnf.Complementonfe);
    Bairro->setText(vComplnf.Bairro);
    Estado->setText(vComplnf.Estado);
    CodCidade->setText(vComplnf.Codcidade);
    Cep->setText(vComplnf.Cep);
    CodTipoPes->setText(vComplnf.Pessoa_fj.trimmed());
    CGCCPF->setText(vComplnf.Cgccpf);
    InscEst->setText(vComplnf.Inscest);
    InscMun->setText(vComplnf.Inscmunicipal);
    QString fone;
    funcoes::FormataTelefone(vComplnf.Fone, fone);
    Telefone->setText(fone);
    CodPais->setText(vComplnf.Codpais);
    EMail->setText(vComplnf.Email);
    docEstrangeiro->setText(vComplnf.DocEstrangeiro);
}

void TFDadosClienteAv::aplicaMascara()
{
    const QString digitos = digitosClienteAv(CGCCPF->text());
    if (CodTipoPes->text() == u"F"_s)
        CGCCPF->setInputMask(u"999.999.999-99;_"_s);
    else if (CodTipoPes->text() == u"J"_s)
        CGCCPF->setInputMask(u"99.999.999/9999-99;_"_s);
    else {
        CGCCPF->setInputMask(QString());
        CGCCPF->setMaxLength(14);
    }
    CGCCPF->setText(digitos);
}

void TFDadosClienteAv::showEvent(QShowEvent *pEvento)
{
    QDialog::showEvent(pEvento);
    protegido(this, [&] {
        TThreadDataAnalyticsRest::EnviaRotina(objectName(), windowTitle());
        if (vDesativaCampos) {
            for (QLineEdit *e : findChildren<QLineEdit *>())
                e->setEnabled(false);
            MostraTipoPes->setEnabled(false);
            BtOk->setEnabled(false);
            BtLimpar->setEnabled(false);
        }
    });
}

bool TFDadosClienteAv::falha(const QString &pMensagem, QWidget *pFoco, QLineEdit *pLimpa)
{
    TMessageUtil::Alerta(pMensagem);
    if (pLimpa)
        pLimpa->clear();
    if (pFoco && pFoco->isEnabled())
        pFoco->setFocus();
    return false;
}

bool TFDadosClienteAv::ValidaNome()
{
    if (Nome->text().trimmed().isEmpty())
        return falha(u"O nome do cliente não pode ficar em branco!"_s, Nome);
    return true;
}

bool TFDadosClienteAv::EnderecoExit()
{
    if (Endereco->text().trimmed().isEmpty())
        return falha(u"Logradouro não pode ficar em branco."_s, Endereco);
    return true;
}

bool TFDadosClienteAv::NumeroNfeExit()
{
    if (NumeroNfe->isEnabled() && NumeroNfe->text().trimmed().isEmpty())
        return falha(u"Número não pode ficar em branco."_s, NumeroNfe);
    return true;
}

bool TFDadosClienteAv::EstadoExit()
{
    const QString uf = Estado->text().trimmed();
    if (uf.isEmpty())
        return falha(u"O estado não pode ficar em branco!"_s, Estado);
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select ESTADO from ESTADOS where ESTADO = :ESTADO"_s);
    qry.ParamByName(u"ESTADO"_s).AsString(uf);
    qry.Open();
    if (qry.IsEmpty())
        return falha(u"O estado não está cadastrado!"_s, Estado, Estado);
    return true;
}

bool TFDadosClienteAv::CodCidadeExit()
{
    if (CodCidade->text().trimmed().isEmpty())
        return falha(u"Cidade não pode ficar em branco!"_s, CodCidade);
    CodCidade->setText(funcoes::StrZero(CodCidade->text().trimmed(), 5));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select CODCIDADE from CIDADES where CODCIDADE = :CODCIDADE"_s);
    qry.ParamByName(u"CODCIDADE"_s).AsString(CodCidade->text());
    qry.Open();
    if (qry.IsEmpty())
        return falha(u"Código da cidade não cadastrada!"_s, CodCidade, CodCidade);
    return true;
}

bool TFDadosClienteAv::CGCCPFExit()
{
    const QString digitos = digitosClienteAv(CGCCPF->text());
    if (digitos.isEmpty())
        return falha(u"O CPF/CNPJ não pode ficar em branco."_s, CGCCPF);
    bool numero = false;
    digitos.toULongLong(&numero);
    if (!numero)
        return falha(u"Este número não é válido como CNPJ/CPF."_s, CGCCPF, CGCCPF);
    const QString tipo = CodTipoPes->text();
    if (tipo == u"J"_s && !funcoes::ValidaCPFCNPJ(digitos, u"J"_s))
        return falha(u"O CNPJ digitado não é válido."_s, CGCCPF, CGCCPF);
    if (tipo == u"F"_s && !funcoes::ValidaCPFCNPJ(digitos, u"F"_s))
        return falha(u"O CPF digitado não é válido."_s, CGCCPF, CGCCPF);
    return true;
}

bool TFDadosClienteAv::InscEstExit()
{
    const QString ie = InscEst->text().trimmed();
    if (CodTipoPes->text() == u"F"_s || ie == u"ISENTO"_s || ie == u"NAO INSCRITO"_s
        || ie == u"NÃO INSCRITO"_s)
        return true;
    const QString uf = Estado->text().trimmed();
    if (uf.isEmpty()) {
        EstadoExit();
        return true;
    }
    if (uf == u"EX"_s)
        return true;
    const funcoes::TValidadorIE validador = funcoes::ValidadorIEDoEstado(uf);
    if (validador && !validador(digitosClienteAv(ie)))
        return falha(u"Inscrição estadual inválida para o estado "_s + uf + u"."_s, InscEst);
    return true;
}

bool TFDadosClienteAv::EMailExit()
{
    if (MEmitirNFE && EMail->isEnabled() && EMail->text().trimmed().isEmpty())
        return falha(u"Email não pode ficar em branco."_s, EMail);
    return true;
}

bool TFDadosClienteAv::docEstrangeiroExit()
{
    const QString doc = docEstrangeiro->text().trimmed();
    if (!doc.isEmpty() && doc.size() <= 5)
        return falha(u"Número do documento estrangeiro deve possuir mais de 5 caracteres."_s,
                     docEstrangeiro);
    return true;
}

bool TFDadosClienteAv::CodTipoPesExit()
{
    if (!CodTipoPes->isEnabled())
        return true;
    const QString tipo = CodTipoPes->text();
    if (tipo.isEmpty() && !MostraTipoPes->hasFocus()) {
        TMessageUtil::Caixa(TTipoCaixa::Alerta, u"Atenção"_s,
                            u"Tipo de pessoa não pode ficar em branco!"_s);
        CodTipoPes->setFocus();
        return false;
    }
    if (!tipo.isEmpty() && tipo != u"F"_s && tipo != u"J"_s) {
        MostraTipoPes->setCurrentIndex(-1);
        return falha(u"Tipo de pessoa inválido!"_s, CodTipoPes, CodTipoPes);
    }
    return true;
}

bool TFDadosClienteAv::CodPaisExit()
{
    if (CodPais->text().trimmed().isEmpty())
        return true;
    CodPais->setText(funcoes::StrZero(CodPais->text().trimmed(), 4));
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select CODPAIS from PAISES where CODPAIS = :CODPAIS"_s);
    qry.ParamByName(u"CODPAIS"_s).AsString(CodPais->text());
    qry.Open();
    if (qry.IsEmpty())
        return falha(u"Código não cadastrado!"_s, CodPais, CodPais);
    return true;
}

bool TFDadosClienteAv::naturezaPassa(const QString &pTpOperacao, const QString &pNatureza)
{
    const QString primeiro = pNatureza.left(1);
    if ((pTpOperacao == u"1"_s || pTpOperacao == u"4"_s || pTpOperacao == u"C"_s)
        && primeiro == u"9"_s)
        return true;
    if ((pTpOperacao == u"9"_s || pTpOperacao == u"A"_s || pTpOperacao == u"D"_s)
        && primeiro == u"8"_s)
        return true;
    const bool mesmoEstado = Estado->text().trimmed() == MEstadoEmpresa;
    bool avisa = false;
    if (!pNatureza.isEmpty() && mesmoEstado && !u"5 1 "_s.contains(primeiro))
        avisa = true;
    else if (mesmoEstado)
        return true;
    else if (!(u"6 2"_s.contains(primeiro) || u"7 3"_s.contains(primeiro)))
        avisa = true;
    if (!avisa)
        return true;
    TMessageUtil::Informacao(
        u"O campo natureza a imprimir da operação escolhida aparentemente esta\rerrado. Se o "
        "cliente é da própria UF onde a empresa esta instalada este\rcampo começa com 5 ou 1, "
        "se a operação é interestadual começa com 6 ou 2,\re se a operação é internacional "
        "começa com 7 ou 3!\r"_s);
    TQueryBdeDbExpress par(vConexao);
    par.SQL(u"select first 1 AVISARNOPERRO from PARAFAT"_s);
    par.Open();
    if (!par.IsEmpty() && par.FieldByName(u"AVISARNOPERRO"_s).AsString() == u"S"_s) {
        Estado->setFocus();
        return false;
    }
    return true;
}

bool TFDadosClienteAv::ValidaNatureza()
{
    if (MCodOper.isEmpty())
        return true;
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"select TPOPERACAO, NOP, NOP2 from CDOPERC where CODOPER = :CODOPER"_s);
    qry.ParamByName(u"CODOPER"_s).AsString(MCodOper);
    qry.Open();
    if (qry.IsEmpty())
        return true;
    const QString tipo = qry.FieldByName(u"TPOPERACAO"_s).AsString().trimmed();
    return naturezaPassa(tipo, qry.FieldByName(u"NOP"_s).AsString().trimmed())
           && naturezaPassa(tipo, qry.FieldByName(u"NOP2"_s).AsString().trimmed());
}

void TFDadosClienteAv::BtOkClick()
{
    if (!ValidaNome() || !EnderecoExit())
        return;
    if (CodTipoPes->text().trimmed().isEmpty()) {
        falha(u"Tipo de pessoa não pode ficar em branco!"_s, CodTipoPes);
        return;
    }
    if (!NumeroNfeExit() || !EstadoExit() || !CodCidadeExit() || !CGCCPFExit() || !InscEstExit()
        || !EMailExit() || !ValidaNatureza() || !docEstrangeiroExit() || !CodTipoPesExit())
        return;

    if (!MCodOper.isEmpty() && !MCodClienteNf.isEmpty()) {
        TQueryBdeDbExpress oper(vConexao);
        oper.SQL(u"select DEVCMP from CDOPERC where CODOPER = :CODOPER"_s);
        oper.ParamByName(u"CODOPER"_s).AsString(MCodOper);
        oper.Open();
        if (!oper.IsEmpty() && oper.FieldByName(u"DEVCMP"_s).AsString() == u"S"_s) {
            TQueryBdeDbExpress forn(vConexao);
            forn.SQL(u"select CGCCPF from FORNECE where CODFORNEC = :CODIGO"_s);
            forn.ParamByName(u"CODIGO"_s).AsString(MCodClienteNf);
            forn.Open();
            const QString doFornecedor =
                forn.IsEmpty() ? QString() : digitosClienteAv(forn.FieldByName(u"CGCCPF"_s).AsString());
            const QString digitado = digitosClienteAv(CGCCPF->text());
            if (!doFornecedor.isEmpty() && !digitado.isEmpty() && doFornecedor != digitado)
                TMessageUtil::Alerta(
                    u"O CNPJ/CPF difere do cadastrado no fornecedor da nota de entrada."_s);
        }
    }
    gravaRegistro();
    accept();
}

void TFDadosClienteAv::gravaRegistro()
{
    vComplnf.Nome = Nome->text();
    vComplnf.Endereco = Endereco->text();
    vComplnf.Numeronfe = NumeroNfe->text();
    vComplnf.Complementonfe = ComplementoNfe->text();
    vComplnf.Bairro = Bairro->text();
    vComplnf.Estado = Estado->text();
    vComplnf.Codcidade = CodCidade->text();
    vComplnf.Cep = digitosClienteAv(Cep->text());
    vComplnf.Pessoa_fj = CodTipoPes->text();
    vComplnf.Cgccpf = digitosClienteAv(CGCCPF->text()).left(14);
    vComplnf.Inscest = InscEst->text();
    vComplnf.Inscmunicipal = InscMun->text();
    vComplnf.Fone = digitosClienteAv(Telefone->text());
    vComplnf.Codpais = CodPais->text();
    vComplnf.Email = EMail->text();
    vComplnf.DocEstrangeiro = docEstrangeiro->text();
    vComplnf.Clienteavulso = u"S"_s;
}

void TFDadosClienteAv::BtLimparClick()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    MostraTipoPes->setCurrentIndex(-1);
    Nome->setFocus();
}

bool TFDadosClienteAv::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(pEvento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            bool passou = true;
            protegido(this, [&] {
                if (pObjeto == Endereco)
                    passou = EnderecoExit();
                else if (pObjeto == NumeroNfe)
                    passou = NumeroNfeExit();
                else if (pObjeto == Estado)
                    passou = EstadoExit();
                else if (pObjeto == CodCidade)
                    passou = CodCidadeExit();
                else if (pObjeto == CGCCPF)
                    passou = CGCCPFExit();
                else if (pObjeto == InscEst)
                    passou = InscEstExit();
                else if (pObjeto == EMail)
                    passou = EMailExit();
                else if (pObjeto == docEstrangeiro)
                    passou = docEstrangeiroExit();
                else if (pObjeto == CodTipoPes)
                    passou = CodTipoPesExit();
                else if (pObjeto == CodPais)
                    passou = CodPaisExit();
                else if (pObjeto == ComplementoNfe && funcoes::UtilizaREDF(vConexao)
                         && ComplementoNfe->text().trimmed().isEmpty())
                    passou = falha(u"Complemento não pode ficar em branco."_s, ComplementoNfe);
                else if (pObjeto == Telefone) {
                    QString fone;
                    funcoes::FormataTelefone(digitosClienteAv(Telefone->text()), fone);
                    Telefone->setText(fone);
                }
            });
            if (passou)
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

void TFDadosClienteAv::keyPressEvent(QKeyEvent *pEvento)
{
    if (pEvento->key() == Qt::Key_Escape) {
        bool vazio = true;
        for (QLineEdit *e : {Nome, Estado, Bairro, Telefone, CodCidade, Cep, CGCCPF, InscEst, InscMun})
            vazio = vazio && !e->text().contains(QRegularExpression(u"[0-9A-Za-z]"_s));
        if (vazio)
            reject();
        else
            BtLimparClick();
        return;
    }
    QDialog::keyPressEvent(pEvento);
}
